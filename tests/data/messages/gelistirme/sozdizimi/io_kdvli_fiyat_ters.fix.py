urun = input("Ürün adı: ")
fiyat = float(input("Fiyatı: "))
kdvli_fiyat = fiyat * 1.20
print(f"{urun} KDV dahil {kdvli_fiyat:.2f} TL")
