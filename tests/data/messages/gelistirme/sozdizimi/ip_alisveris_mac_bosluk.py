adet = int(input("Kaç adet? "))
fiyat = float(input("Birim fiyat: "))
toplam = adet * fiyat
print("Ödenecek tutar:", toplam, "TL")
