stok = {"elma" 5, "armut": 3, "kiraz": 12}
toplam = 0
for meyve in stok:
    toplam = toplam + stok[meyve]
print("Toplam meyve:", toplam)
