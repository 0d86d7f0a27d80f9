urun = input("Ürün adı: ")
adet = int(input("Adet: "))
fiyat = 12.5
tutar = adet * fiyat
print("Ürün:", urun)
print("Toplam tutar:", tutar, "TL")
