stok = {"kalem": 40, "defter": 25}
urun = input("Ürün adı: ")
if urun in stok:
    print("Stokta", stok[urun), "adet var")]
else:
    print("Böyle bir ürün yok")
