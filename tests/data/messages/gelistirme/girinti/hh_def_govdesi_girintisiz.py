def kdv_ekle(fiyat):
return fiyat * 1.20

tutar = float(input("KDV'siz fiyat: "))
print("KDV dahil:", round(kdv_ekle(tutar), 2))
