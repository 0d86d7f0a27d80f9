ogrenciler = ["Ahmet", "Elif", "Mert", "Selin"]
yeni = input("Yeni öğrencinin adı: ")
ogrenciler.append(yeni)
print(f"Sınıfta {len(ogrenciler)} öğrenci var.")
for ogrenci in ogrenciler:
    print(ogrenci)
