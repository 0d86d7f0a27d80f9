def ogrenci_kaydet(ad, **ozellikler, sinif="9-A"):
    print(ad, "->", sinif, "sınıfına kaydedildi.")
    for ozellik, deger in ozellikler.items():
        print(" ", ozellik, "=", deger)

ad = input("Öğrencinin adı: ")
yas = int(input("Yaşı: "))
ogrenci_kaydet(ad, yas=yas, kulup="satranç")
ogrenci_kaydet("Deniz", sinif="10-C")
