urunler = [("kalem", 5), ("silgi", 3, ("defter", 10)]
stok = dict(urunler)
urun = input("Ürün: ")
print(urun, "stok:", stok.get(urun, 0))
print("Çeşit sayısı:", len(stok))
