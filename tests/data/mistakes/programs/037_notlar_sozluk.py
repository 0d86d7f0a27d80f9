notlar = {"Ali": [70, 80], "Veli": [90, 60], "Ayşe": [100, 95]}
for ogrenci in notlar:
    puanlar = notlar[ogrenci]
    ortalama = sum(puanlar) / len(puanlar)
    print(ogrenci, "ortalama:", ortalama)
en_iyi = max(notlar, key=lambda k: sum(notlar[k]))
print("En başarılı:", en_iyi)
