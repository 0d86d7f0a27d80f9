try:
    sayi = int(input('Sayı: '))
except ValueError:
    print('Sayı girmedin')
else:
    print('Karesi:', sayi * sayi)
