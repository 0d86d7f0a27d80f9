stok = {"kalem": 10, "silgi": 4}
urun = input("Ürün: ")
adet = int(input("Satılan: "))
try:
    stok[urun] -= adet
except KeyError:
    print("Böyle bir ürün yok")
print("Kalan:", stok.get(urun, "ürün yok"))
