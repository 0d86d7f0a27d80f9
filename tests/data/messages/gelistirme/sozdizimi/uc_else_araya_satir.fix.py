sayi = int(input('Sayı: '))
if sayi > 0:
    print('Pozitif')
    print('Karesi:', sayi * sayi)
else:
    print('Pozitif değil')
