isim = input('İsmin: ')
for harf in isim:
    print(harf)
