fiyat = float(input("Fiyat: "))
kdv = fiyat * 0.20
print("Fiyat:", fiyat, "TL")
print("KDV:", kdv, "TL")
print("KDV dahil:", fiyat + kdv, "TL")
