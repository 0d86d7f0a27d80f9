ogrenci = {"ad": "Elif", "notlar": [70, 85, 90]}
ek = int(input("Eklenecek not: "))
ogrenci["notlar"].append(ek)
ort = sum(ogrenci["notlar"]) / len(ogrenci["notlar"])
print(f"{ogrenci['ad']} ortalaması: {ort:.1f}")
