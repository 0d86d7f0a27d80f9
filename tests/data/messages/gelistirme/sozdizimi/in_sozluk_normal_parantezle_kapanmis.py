ogrenci = {"ad": "Zeynep", "sinif": 9, "not": 88)
print("Öğrenci:", ogrenci["ad"])
print("Sınıfı:", ogrenci["sinif"])
if ogrenci["not"] > 85:
    print("Takdir aldı")
