notlar = {"Ayşe": 85, "Mehmet": 72, "Can": 90, "Zeynep": 64}

toplam = 0
for ad in notlar:
    toplam = toplam + notlar[ad]

ortalama = toplam / len(notlar)
print("Sınıf ortalaması:", ortalama)

for ad in notlar:
    if notlar[ad] > ortalama:
        print(ad, "ortalamanın üstünde.")
