toplam = 0
for sayi in 1 to 100:
    toplam += sayi
print("1'den 100'e kadar sayıların toplamı:", toplam)
