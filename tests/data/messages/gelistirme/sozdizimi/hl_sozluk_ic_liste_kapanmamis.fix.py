sinif = {
    "ad": "10-A",
    "ogrenciler": ["Ali", "Ayşe", "Mert"],
    "ogretmen": "Fatma Hanım",
}
yeni = input("Yeni öğrenci: ")
sinif["ogrenciler"].append(yeni)
print(sinif["ad"], "sınıfı,", sinif["ogretmen"])
print("Öğrenci sayısı:", len(sinif["ogrenciler"]))
print("Son eklenen:", sinif["ogrenciler"][-1])
