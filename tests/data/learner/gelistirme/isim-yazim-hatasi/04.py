ogrenciler = {
    "Ayşe": [80, 75, 90],
    "Murat": [55, 60, 48],
    "Zehra": [100, 95, 98],
}

ad = input("Öğrencinin adı: ")
if ad in ogrenciler:
    ort = sum(ogrenciler[ad]) / len(ogrenciller[ad])
    print(ad, "ortalaması:", round(ort, 1))
else:
    print("Böyle bir öğrenci yok.")
