# Dönem not ortalaması hesaplama
def katsayi_bul(puan):
    if puan >= 90:
        return 4.0
    elif puan >= 80:
        return 3.0
    elif puan >= 70:
        return 2.0
    elif puan >= 60:
        return 1.0
    return 0.0

def donem_ortalamasi(dersler):
    toplam_kredi = 0
	toplam_puan = 0
    for ad, kredi, puan in dersler:
        toplam_kredi += kredi
        toplam_puan += katsayi_bul(puan) * kredi
    return toplam_puan / toplam_kredi

dersler = [
    ("Matematik", 4, 85),
    ("Fizik", 3, 72),
    ("Türkçe", 2, 94),
    ("Tarih", 2, 58),
]

for ad, kredi, puan in dersler:
    print(f"{ad:<10} kredi: {kredi}  puan: {puan}  katsayı: {katsayi_bul(puan)}")

gpa = donem_ortalamasi(dersler)
print("Dönem ortalaması:", round(gpa, 2))
