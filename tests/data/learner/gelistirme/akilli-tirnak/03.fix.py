fiyatlar = {"elma": 15, "armut": 22, "muz": 45}
miktarlar = {"elma": 3, "armut": 2, "muz": 1}
toplam = 0
for meyve in fiyatlar:
    tutar = fiyatlar[meyve] * miktarlar[meyve]
    print(meyve, miktarlar[meyve], "kg:", tutar, "TL")
    toplam += tutar
print("Muzun kilo fiyatı:", fiyatlar["muz"], "TL")
print("Toplam:", toplam, "TL")
