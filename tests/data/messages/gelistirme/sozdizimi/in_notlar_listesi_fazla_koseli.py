notlar = [85, 70, 92, 64]]
toplam = 0
for n in notlar:
    toplam = toplam + n
print("Toplam:", toplam)
print("Ortalama:", toplam / len(notlar))
