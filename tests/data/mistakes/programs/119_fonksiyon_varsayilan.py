def fiyat_hesapla(tutar, kdv=0.2, indirim=0):
    tutar = tutar - indirim
    return tutar + tutar * kdv


print(fiyat_hesapla(100))
print(fiyat_hesapla(100, 0.1))
print(fiyat_hesapla(100, indirim=20))
