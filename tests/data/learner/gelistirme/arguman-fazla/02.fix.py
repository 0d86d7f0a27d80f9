def kdv_hesapla(tutar):
    return tutar * 20 / 100


fiyat = float(input("KDV'siz fiyat: "))
kdv = kdv_hesapla(fiyat)
print("KDV tutarı:", round(kdv, 2), "TL")
print("Toplam fiyat:", round(fiyat + kdv, 2), "TL")
