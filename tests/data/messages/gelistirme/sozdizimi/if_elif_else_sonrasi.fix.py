stok = {"un": 0, "şeker": 3, "tuz": 25}
urun = input("Ürün: ")
adet = stok.get(urun, -1)
if adet == -1:
    print("Böyle ürün yok")
elif adet < 5:
    print(urun, "azaldı, sipariş ver")
else:
    print(urun, "yeterli")
