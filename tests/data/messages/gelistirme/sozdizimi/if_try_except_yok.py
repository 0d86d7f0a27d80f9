stok = {"kalem": 10, "silgi": 4}
urun = input("Ürün: ")
adet = int(input("Satılan: "))
try:
    stok[urun] -= adet
print("Kalan:", stok.get(urun, "ürün yok"))
