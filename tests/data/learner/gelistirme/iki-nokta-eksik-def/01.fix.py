def ortalama(notlar):
    toplam = 0
    for n in notlar:
        toplam += n
    return toplam / len(notlar)


sinif_notlari = [65, 80, 72, 90, 55]
print("Notlar:", sinif_notlari)
print("Sınıfın not ortalaması:", ortalama(sinif_notlari))
