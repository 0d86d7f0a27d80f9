sayi = int(input('Sayı: '))
print(sayi * sayi)
