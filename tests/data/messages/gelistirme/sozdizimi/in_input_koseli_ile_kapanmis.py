fiyat = float(input("Ürün fiyatı: "])
adet = int(input("Adet: "))
toplam = fiyat * adet
print("Ödenecek tutar:", toplam, "TL")
