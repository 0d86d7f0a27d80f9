ogrenci = {"ad": "Deniz", "soyad": "Aksoy"}
ogrenci["not"] = int(input("Notu girin: "))
print(f"Öğrenci: {ogrenci['ad']} {ogrenci['soyad']}")
print(f"Notu: {ogrenci['not']}")
if ogrenci["not"] >= 85:
    print("Takdir belgesi alır")
else:
    print("Belge alamaz")
