def bilet_fiyati(yas, ogrenci=False):
    fiyat = 100
    if yas < 12:
        fiyat = 50
    elif ogrenci:
        fiyat = 70
    return fiyat

yas = int(input("Yaşınız: "))
print("Normal bilet:", bilet_fiyati(yas))
print("Öğrenci bileti:", bilet_fiyati(yas=yas, True))
