def ortalama_bul(liste):
    toplam = 0
    for n in liste:
        toplam = toplam + n
    ortalama = toplam / len(liste)
    return ortalama


notlar = [65, 80, 72, 90, 58]
ortalama = ortalama_bul(notlar)
print("Sınıf ortalaması:", ortalama)

ustunde = 0
for n in notlar:
    if n > ortalama:
        ustunde += 1
print("Ortalamanın üstünde", ustunde, "öğrenci var.")
