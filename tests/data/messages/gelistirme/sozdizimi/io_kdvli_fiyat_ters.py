urun = input("Ürün adı: ")
fiyat = float(input("Fiyatı: "))
fiyat * 1.20 = kdvli_fiyat
print(f"{urun} KDV dahil {kdvli_fiyat:.2f} TL")
