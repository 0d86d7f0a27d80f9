fiyat = float(input("Fiyat: "))
kdv = fiyat * 0.18
print("KDV dahil:", (fiyat + kdv)
print("Teşekkürler")
