stok = {"kalem": 40, "defter": 25, "silgi": 10}
satislar = [("kalem", 5), ("defter", 3), ("silgi", 4), ("kalem", 10)]
for urun, adet in satislar:
    stok[urun] -= adet
for urun in stok:
    if stok[urun] < 15:
        print(urun, "azaldı:", stok[urun])
    else:
        print(urun, "yeterli:", stok[urun])
