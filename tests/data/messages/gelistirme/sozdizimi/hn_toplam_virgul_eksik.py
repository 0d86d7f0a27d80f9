fiyat = float(input("Ürün fiyatı: "))
adet = int(input("Adet: "))
tutar = fiyat * adet
print("Birim fiyat:", fiyat, "TL")
print("Toplam:", tutar "TL")
