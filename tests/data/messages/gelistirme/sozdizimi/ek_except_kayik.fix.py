try:
    sayi = int(input('Sayı: '))
except ValueError:
    sayi = 0
print(sayi)
