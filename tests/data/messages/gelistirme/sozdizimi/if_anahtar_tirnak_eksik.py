fiyat = {"ekmek": 10, "süt: 35, "peynir": 120}
urun = input("Ürün: ")
adet = int(input("Adet: "))
print("Tutar:", fiyat.get(urun, 0) * adet, "TL")
print("Listedeki ürünler:", ", ".join(fiyat))
