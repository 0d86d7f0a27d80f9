cevap = input('5 + 3 = ')
if cevap !== '8':
    print('Yanlış')
else:
    print('Doğru')
