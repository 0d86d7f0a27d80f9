notlar = {"Ayşe": 85, "Mehmet": 70, "Zeynep": 92, "Can": 64}
toplam = 0
print("Öğrenci notları:")
for ad, puan in notlar:
    print(ad, ":", puan)
    toplam = toplam + puan
ortalama = toplam / len(notlar)
print("Ortalama:", ortalama)
