isim = input('Adın nedir? ')
print(len(isim)
print('Güle güle', isim)
