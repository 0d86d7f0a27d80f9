def bul(liste, aranan):
    if aranan in liste:
        return liste.index(aranan)
sonuc = bul(['a', 'b'], input('Harf: '))
if sonuc is not None:
    print('Bulundu:', sonuc)
