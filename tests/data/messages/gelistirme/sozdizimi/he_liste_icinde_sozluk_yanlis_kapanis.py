ogrenciler = [
    {"ad": "Ali", "not": 70},
    {"ad": "Veli", "not": 85],
    {"ad": "Can", "not": 90},
]
for ogrenci in ogrenciler:
    if ogrenci["not"] >= 80:
        print(ogrenci["ad"], "başarılı")
