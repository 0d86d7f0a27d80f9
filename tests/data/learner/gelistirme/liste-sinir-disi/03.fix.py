def ortalama_hesapla(notlar):
    toplam = 0
    i = 0
    while i < len(notlar):
        toplam = toplam + notlar[i]
        i = i + 1
    return toplam / len(notlar)

sinif_a = [70, 80, 90]
sinif_b = [55, 65, 75, 85]
print("A sınıfı ortalaması:", ortalama_hesapla(sinif_a))
print("B sınıfı ortalaması:", ortalama_hesapla(sinif_b))
