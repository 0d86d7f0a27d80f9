stok = {"kalem": 10, "defter": 5}
satislar = [("kalem", 3), ("defter", 2), ("kalem", int(input("Son kalem satışı: ")))]
for urun, adet in satislar:
    stok[urun] -= adet
        print(urun, "satıldı:", adet)
print("Kalan stok:", stok)
