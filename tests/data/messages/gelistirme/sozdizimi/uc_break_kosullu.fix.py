toplam = 0
while True:
    sayi = int(input('Sayı (0 bitir): '))
    if sayi == 0: break
    toplam += sayi
print('Toplam:', toplam)
