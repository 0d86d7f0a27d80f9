stok = {"elma": 5, "armut" 3, "kiraz": 12}
meyve = input("Hangi meyve? ")
if meyve in stok:
    print(meyve, "stokta", stok[meyve], "kg var")
else:
    print("Bu meyve yok")
