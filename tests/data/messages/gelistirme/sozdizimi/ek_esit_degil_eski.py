sifre = input('Şifre: ')
if sifre <> '1234':
    print('Hatalı şifre')
