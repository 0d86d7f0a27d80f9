try:
    sayi = int(input('Sayı: '))
else:
    print('Karesi:', sayi * sayi)
except ValueError:
    print('Sayı girmedin')
