sayi = int(input('Sayı: '))
if sayi % 2 = 0:
    print('Çift')
else:
    print('Tek')
