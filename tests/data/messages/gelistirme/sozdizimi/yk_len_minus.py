isim = 'Ayşe'
print(len(isim - 1)
