stok = {"kalem": 40, "silgi": 25, "defter": 12
istenen = input("Ürün: ")
adet = int(input("Adet: "))
if stok.get(istenen, 0) >= adet:
    print("Stokta var.")
else:
    print("Yeterli stok yok.")
