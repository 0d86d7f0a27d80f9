stok = {"kalem": 40, "silgi": 25, "defter": 12}
urun = input("Ürün: ")
if urun in stok:
    print(urun, "stokta", stok[urun], "adet var.")
else:
    print("Böyle bir ürün yok.")
