sifre = input('Şifre: ')
if sifre != 'gizli':
    print('Yanlış şifre')
