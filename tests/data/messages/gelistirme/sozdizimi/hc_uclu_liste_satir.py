ogrenciler = [
    ("Aslı", 85),
    ("Barış", 70),
    ("Çağla": 95),
]
for ad, puan in ogrenciler:
    print(ad, "->", puan)
