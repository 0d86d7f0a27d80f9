stok = {"elma": 0, "armut": 12, "kiraz": 0, "muz": 7}
bitenler = []
for meyve in list(stok.keys()):
    if stok[meyve] == 0:
        bitenler.append(meyve)
        stok.pop(meyve)
print("Bitenler:", bitenler)
print("Stokta:", sorted(stok))
toplam = 0
for meyve, adet in stok.items():
    toplam = toplam + adet
print("Toplam:", toplam)
