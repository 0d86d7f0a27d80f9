ogrenci = {"ad": "Deniz", "sinif": "9-B", "no": 214}
print("Öğrenci:", ogrenci["ad"])
print("Sınıfı:", ogrenci["sinif"])
print("Numarası:", ogrenci["no"])
print("Bilgi sayısı:", len(ogrenci))
