stok = {"elma": 5, "armut": 3, "muz": 8}
urun = input("Hangi ürünü soruyorsunuz? ")
if urun in stok:
    print(urun, "stokta", len(stok[urun]), "adet var.")
else:
    print("Bu ürün bizde yok.")
