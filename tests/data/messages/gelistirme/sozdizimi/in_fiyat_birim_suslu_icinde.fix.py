urun = input("Ürün adı: ")
fiyat = int(input("Birim fiyat: "))
adet = int(input("Adet: "))
tutar = fiyat * adet
print(f"{adet} adet {urun} için ödenecek: {tutar} TL")
