ad = input('Adın: ')
yas = int(input('Yaşın: '))
print('{} {} yaşında'format(ad, yas))
