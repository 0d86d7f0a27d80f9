def ortalama(liste):
    toplam = 0
    for x in liste:
        toplam += x
    return toplam / len(liste)

print(ortalama([3, 4, 5]))
