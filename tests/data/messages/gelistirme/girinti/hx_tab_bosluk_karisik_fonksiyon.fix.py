def kdv_ekle(fiyat):
    kdv = fiyat * 0.20
    return fiyat + kdv

tutar = float(input("KDV'siz tutar: "))
print("KDV'li tutar:", kdv_ekle(tutar))
