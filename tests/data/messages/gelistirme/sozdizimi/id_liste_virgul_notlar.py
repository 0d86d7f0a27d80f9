notlar = [85, 90 78, 62, 45]
toplam = 0
for n in notlar:
    toplam += n
ortalama = toplam / len(notlar)
print("Not sayısı:", len(notlar))
print("Ortalama:", ortalama)
