sinif_9a = {"Ali": 72, "Berk": 88, "Cansu": 95}
ad = input("Öğrenci: ")
if ad in sinif_9a:
    print(ad, "notu:", sinif_9a[ad])
else:
    print("9A sınıfında böyle biri yok")
