def topla(liste):
    toplam = 0
    for x in liste:
        toplam += x
    return toplam

print(topla([1, 2, 3]))
