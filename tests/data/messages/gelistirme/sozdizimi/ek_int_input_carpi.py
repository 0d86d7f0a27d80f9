sayi = int(input('Sayı: ') * 2
print('İki katı:', sayi)
