harcamalar = [120, 45.5, 80, 230, 15]
toplam = 0
for harcama in harcamalar:
    toplam = toplam + harcama
print("Toplam harcama:", toplam)
gunluk = toplam / 7
print("Günlük ortalama:", round(gunluk, 2))
