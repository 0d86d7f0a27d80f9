def bul(liste, aranan):
    if aranan in liste:
        return liste.index(aranan)
sonuc = bul(['a', 'b'], input('Harf: '))
if sonuc not is None:
    print('Bulundu:', sonuc)
