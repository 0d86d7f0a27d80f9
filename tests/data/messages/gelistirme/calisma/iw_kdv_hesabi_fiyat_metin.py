fiyat = input("Ürün fiyatı: ")
kdvli = fiyat * 1.20
print("KDV dahil fiyat:", kdvli)
