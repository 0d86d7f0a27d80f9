urun = input("Ürün adı: ")
adet = int(input("Adet: "))
fiyat = 25
toplam = adet * fiyat
print("Toplam tutar: %d" % toplam)
