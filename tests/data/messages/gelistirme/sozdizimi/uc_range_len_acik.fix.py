isimler = ['Ahmet', 'Şeyma', 'Ümit']
for i in range(len(isimler)):
    print(i + 1, isimler[i])
