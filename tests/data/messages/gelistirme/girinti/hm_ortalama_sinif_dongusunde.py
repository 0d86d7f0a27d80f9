def sinif_ortalamasi(siniflar):
    for ad, notlar in siniflar.items():
        toplam = 0
        for n in notlar:
            toplam += n
       print(ad, "ortalaması:", toplam / len(notlar))
    print("Tüm sınıflar yazıldı")

sinif_ortalamasi({"9A": [70, 80], "9B": [60, 90, 75]})
