toplam = 0
while True:
    sayi = int(input('Sayı (0 bitir): '))
    break if sayi == 0
    toplam += sayi
print('Toplam:', toplam)
