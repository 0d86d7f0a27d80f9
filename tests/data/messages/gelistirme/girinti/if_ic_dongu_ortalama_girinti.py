okul = {"9A": {"Ali": 80, "Ayşe": 90}, "9B": {"Can": 70, "Deniz": 55, "Ece": 100}}
for sinif, ogrenciler in okul.items():
    toplam = 0
    for ad, puan in ogrenciler.items():
        toplam += puan
      print(sinif, "ortalaması:", round(toplam / len(ogrenciler), 1))
