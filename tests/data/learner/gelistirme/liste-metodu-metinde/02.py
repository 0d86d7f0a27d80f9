notlar = {"Ayşe": 45, "Mehmet": 78, "Zeynep": 32, "Can": 90}
kalanlar = ""
for ad in notlar:
    if notlar[ad] < 50:
        kalanlar.append(ad)
print("Dersten kalan öğrenciler:")
for ad in kalanlar:
    print("-", ad)
print("Kalan sayısı:", len(kalanlar))
