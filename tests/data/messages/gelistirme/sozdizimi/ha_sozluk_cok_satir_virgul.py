ogrenci = {
    "ad": "Mehmet",
    "sınıf": "10-B"
    "numara": 427,
}
print(f"Öğrenci: {ogrenci['ad']}")
print(f"Sınıfı: {ogrenci['sınıf']}, numarası: {ogrenci['numara']}")
