sayi = int(input('Sayı: '))
if sayi % 2 == 0:
    print('Çift')
değilse:
    print('Tek')
