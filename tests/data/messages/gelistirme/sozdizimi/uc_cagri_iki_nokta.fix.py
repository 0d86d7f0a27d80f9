def selamla(ad):
    print('Merhaba', ad)
isim = input('Adın: ')
selamla(isim)
