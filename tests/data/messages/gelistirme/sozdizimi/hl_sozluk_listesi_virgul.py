ogrenciler = [
    {"ad": "Ali", "not": 75},
    {"ad": "Zeynep", "not": 92}
    {"ad": "Can", "not": 58},
]
esik = int(input("Geçme notu: "))
for o in ogrenciler:
    if o["not"] >= esik:
        print(o["ad"], "geçti")
    else:
        print(o["ad"], "kaldı")
