toplam = 0
for sayi in range(0, 51, 2):
    toplam += sayi
print("0-50 arası çift sayıların toplamı:", toplam)
tekler = list(range(1, 10, 2))
print("Tek sayılar:", tekler)
