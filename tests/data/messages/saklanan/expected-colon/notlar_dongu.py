notlar = [70, 85, 40, 95]
toplam = 0
for puan in notlar
    toplam += puan
ortalama = toplam / len(notlar)
print("Ortalama:", ortalama)
