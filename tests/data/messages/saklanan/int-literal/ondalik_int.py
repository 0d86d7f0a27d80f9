fiyat = int(input("Ürün fiyatı: "))
adet = 3
print("Toplam:", fiyat * adet)
