stok = {"elma": 10, "armut": 0, "muz": 4}
urun = input("Hangi meyve? ")
if urun not in stok:
    print("Böyle bir meyve yok")
elif stok[urun] = 0:
    print(urun, "tükendi")
else:
    print(urun, "stokta:", stok[urun])
