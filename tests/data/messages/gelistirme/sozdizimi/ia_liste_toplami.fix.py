sayilar = [3, 7, 12, 5, 9]
toplam = 0
for s in sayilar:
    toplam = toplam + s
print("Toplam:", toplam)
print("Ortalama:", toplam / len(sayilar))
