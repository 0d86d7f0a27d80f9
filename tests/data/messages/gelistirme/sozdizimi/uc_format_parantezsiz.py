fiyat = float(input('Fiyat: '))
kdvli = fiyat * 1.2
print('KDV dahil: {} TL'.format kdvli)
