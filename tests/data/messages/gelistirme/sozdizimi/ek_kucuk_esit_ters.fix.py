yas = int(input('Yaşın: '))
if yas <= 12:
    print('Çocuk bileti')
else:
    print('Tam bilet')
