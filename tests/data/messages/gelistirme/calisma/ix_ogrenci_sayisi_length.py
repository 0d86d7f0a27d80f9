ogrenciler = ["Ahmet", "Elif", "Mert", "Selin"]
yeni = input("Yeni öğrencinin adı: ")
ogrenciler.append(yeni)
print(f"Sınıfta {ogrenciler.length} öğrenci var.")
for ogrenci in ogrenciler:
    print(ogrenci)
