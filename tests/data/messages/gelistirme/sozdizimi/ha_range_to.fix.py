toplam = 0
for sayi in range(1, 101):
    toplam += sayi
print("1'den 100'e kadar sayıların toplamı:", toplam)
