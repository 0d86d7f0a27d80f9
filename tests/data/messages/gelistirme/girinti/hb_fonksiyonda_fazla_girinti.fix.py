def ortalama(liste):
    toplam = sum(liste)
    adet = len(liste)
    return toplam / adet

print(ortalama([80, 90, 100]))
