isim = input('İsmin: ')
için harf in isim:
    print(harf)
