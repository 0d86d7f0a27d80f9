urun = "Defter"
fiyat = 45
adet = 3
print("Ürün:", urun)
print(“Toplam:”, fiyat * adet, "TL")
