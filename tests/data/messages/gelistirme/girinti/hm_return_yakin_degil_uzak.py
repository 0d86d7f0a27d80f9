def ilk_negatif(liste):
    sonuc = None
    for x in liste:
        if x < 0:
            sonuc = x
            break
       return sonuc

print(ilk_negatif([5, 3, -4, -9]))
print(ilk_negatif([1, 2]))
