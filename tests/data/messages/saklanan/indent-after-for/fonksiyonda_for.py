def toplam_bul(liste):
    toplam = 0
    for x in liste:
    toplam += x
    return toplam

print(toplam_bul([1, 2, 3]))
