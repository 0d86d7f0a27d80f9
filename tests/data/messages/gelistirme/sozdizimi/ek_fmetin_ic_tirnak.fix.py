ogrenci = {"ad": "Zeynep", "not": 92}
print(f"Öğrencinin adı: {ogrenci['ad']}")
