def kdvli_fiyat(oran=18, fiyat):
    return fiyat + fiyat * oran / 100

fiyat = float(input("Fiyat: "))
print("KDV dahil:", kdvli_fiyat(fiyat))
print("Yüzde 8 ile:", kdvli_fiyat(fiyat, 8))
