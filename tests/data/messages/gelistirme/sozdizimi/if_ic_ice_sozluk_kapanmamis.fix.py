okul = {"9A": {"Ali": 80, "Ayşe": 90}, "9B": {"Can": 70, "Deniz": 55}}
sinif = input("Sınıf: ")
ogrenciler = okul.get(sinif, {})
toplam = 0
for ad, puan in ogrenciler.items():
    toplam += puan
print(sinif, "öğrenci sayısı:", len(ogrenciler), "toplam:", toplam)
