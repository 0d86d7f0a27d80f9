stok = {"kalem": 12, "defter": 0, "silgi": 5}
urun = input("Ürün: ")
adet = stok.get(urun, 0)
if adet == 0:
    print("Bu ürün stok'ta yok")
else:
    print(urun, "için", adet, "adet var")
