stok = {"elma": 3, "armut": 5, "muz": 2}
for meyve in list(stok):
    satilan = int(input(meyve + " kaç kilo satıldı? "))
    stok[meyve] = stok[meyve] - satilan
    if stok[meyve] <= 0:
        print(meyve, "tükendi!")
        stok.pop(meyve)
print("Kalan stok:")
for meyve in stok:
    print(meyve, ":", stok[meyve], "kilo")
