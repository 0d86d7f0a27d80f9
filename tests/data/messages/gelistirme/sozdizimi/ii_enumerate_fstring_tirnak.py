ogrenciler = ["Ayşe", "Mehmet", "Zeynep", "Can"]
for sira, isim in enumerate(ogrenciler, start=1):
    print(f"{sira}. öğrenci: {isim})
print("Toplam", len(ogrenciler), "öğrenci var.")
print("Son öğrenci:", ogrenciler[-1])
