ogrenciler = [
    {"ad": "Ayşe", "sinif": "9-A", "not": 88},
    {"ad": "Kerem", "sinif": "9-B", "not": 74},
    {"ad": "Naz", "sinif": "9-A", "not": 91},
]

toplam = 0
for ogrenci in ogrenciler:
    print(ogrenciler["ad"], "-", ogrenci["sinif"], "-", ogrenci["not"])
    toplam += ogrenci["not"]

print("Sınıf ortalaması:", round(toplam / len(ogrenciler), 2))
