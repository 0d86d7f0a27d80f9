ogrenciler = {"Ali": 80, "Ayşe": 95}
for ad in ogrenciler:
    print(ad, ogrenciler[ad])
toplam = sum(ogrenciler.values())
print("Toplam:", toplam)
