notlar = [55, 78, 91, 64]
toplam = 0
for n in notlar:
    toplam += n
ortalama = toplam / len(notlar)
print("Ortalama:", ortalama)
