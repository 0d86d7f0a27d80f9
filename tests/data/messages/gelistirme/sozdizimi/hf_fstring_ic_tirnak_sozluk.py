ogrenci = {"ad": "Ayşe", "soyad": "Kaya", "sinif": 10}
print(f"Öğrenci: {ogrenci["ad"]} {ogrenci["soyad"]}")
print(f"Sınıfı: {ogrenci['sinif']}")
ogrenci["sinif"] += 1
print(f"Seneye sınıfı: {ogrenci['sinif']}")
