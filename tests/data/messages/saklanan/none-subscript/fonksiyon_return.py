def ilk_iki(liste):
    print(liste[:2])

sonuc = ilk_iki([5, 6, 7])
print(sonuc[0])
