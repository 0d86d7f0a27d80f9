stok = {"kalem": 3, "defter": 12}
urun = input("Ürün: ")
if urun in stok:
    miktar = stok[urun]
    print(urun, "stokta", miktar, "adet")
else:
    print("Ürün bulunamadı")
