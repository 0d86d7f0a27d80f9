# Öğrenci bilgileri sözlüklerde tutuluyor
ogrenciler = [
    {"ad": "Zeynep", "sinif": "10-A", "notlar": [90, 85, 77]},
    {"ad": "Emir", "sinif": "10-B", "notlar": [55, 62, 48]},
    {"ad": "Şule", "sinif": "10-A", "notlar": [70, 91, 88]},
]

def ortalama(liste):
    return sum(liste) / len(liste)

sinif_sayilari = {}
for ogr in ogrenciler:
    ort = ortalama(ogr["notlar"])
    ogr["ortalama"] = ort
    print(f"{ogr["ad"]} ({ogr["sinif"]}) ortalaması: {ort:.1f}")
    sinif = ogr["sinif"]
    sinif_sayilari[sinif] = sinif_sayilari.get(sinif, 0) + 1

print()
for sinif, sayi in sinif_sayilari.items():
    print(sinif, "sınıfında", sayi, "öğrenci var.")

basarili = [o["ad"] for o in ogrenciler if o["ortalama"] >= 70]
print("Ortalaması 70 ve üzeri olanlar:", basarili)
