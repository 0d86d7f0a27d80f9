def ortalama(liste):
    toplam = 0
    for eleman in liste:
        toplam += eleman
    return toplam / len(liste)


sinav = [45, 67, 89, 90, 72]
print("Sınıf ortalaması:", ortalama(sinav))
print("En yüksek not:", max(sinav))
