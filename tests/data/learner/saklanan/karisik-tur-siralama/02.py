stok = {"elma": 12, "armut": 8, "kiraz": 20}

yeni_urun = input("Yeni meyvenin adı: ")
adet = input(yeni_urun + " kaç kilo? ")
stok[yeni_urun] = adet

en_az = min(stok.values())
for meyve in stok:
    if stok[meyve] == en_az:
        print("En az stoklu meyve:", meyve, "-", en_az, "kg")
print("Toplam meyve çeşidi:", len(stok))
