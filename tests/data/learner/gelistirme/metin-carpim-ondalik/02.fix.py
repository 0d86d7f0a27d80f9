print("KDV hesaplama programı")
urun = input("Ürün adı: ")
fiyat = input("Fiyatı (TL): ")
kdvli = float(fiyat) * 1.20
print(urun, "için KDV dahil fiyat:", kdvli, "TL")
if kdvli > 1000:
    print("Bu ürün taksitle alınabilir.")
else:
    print("Bu ürün peşin alınmalıdır.")
