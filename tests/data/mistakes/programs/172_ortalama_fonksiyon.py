def ortalama(liste):
    toplam = 0
    for x in liste:
        toplam += x
    return toplam / len(liste)


def en_yakin(liste, hedef):
    return min(liste, key=lambda x: abs(x - hedef))


veriler = [12, 18, 25, 31]
ort = ortalama(veriler)
print("Ortalama:", ort)
print("Ortalamaya en yakın:", en_yakin(veriler, ort))
