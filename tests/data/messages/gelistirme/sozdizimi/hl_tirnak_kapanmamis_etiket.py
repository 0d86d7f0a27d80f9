urun = input("Ürün: ")
adet = int(input("Adet: "))
fiyat = 12.5
toplam = adet * fiyat
print("Sipariş özeti:", urun,
      "adet:, adet,
      "toplam:", toplam)
