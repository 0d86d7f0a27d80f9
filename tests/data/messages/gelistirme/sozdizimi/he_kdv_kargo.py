fiyat = float(input("Ürün fiyatı: "))
kargo = float(input("Kargo ücreti: "))
kdvli = (fiyat + kargo * 1.20
print("KDV dahil ödenecek:", round(kdvli, 2))
print("Sadece KDV:", round(kdvli - (fiyat + kargo), 2))
