def ortalama(notlar):
    toplam = 0
    for n in notlar:
        toplam += n
    return toplam / len(notlar)

sinif = [70, 85, 90, 55]
print("Sınıf ortalaması:", ortalama(sinif))
