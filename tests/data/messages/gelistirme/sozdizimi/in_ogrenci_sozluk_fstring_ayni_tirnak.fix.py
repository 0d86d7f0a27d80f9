ogrenci = {"ad": "Emre", "yas": 14}
ogrenci["yas"] = ogrenci["yas"] + 1
print("Doğum günün kutlu olsun!")
print(f"Öğrencinin adı: {ogrenci['ad']}")
print(f"Yaşı: {ogrenci['yas']}")
