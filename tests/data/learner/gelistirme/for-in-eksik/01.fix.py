ogrenciler = ["Ahmet", "Büşra", "Cem", "Dilara", "Emre"]
print("Yoklama listesi")
sira = 1
for ogrenci in ogrenciler:
    print(sira, ".", ogrenci)
    sira = sira + 1
print("Sınıfta", len(ogrenciler), "öğrenci var.")
print("İlk öğrenci:", ogrenciler[0])
