sepet = [("Kalem", 7.5, 4), ("Defter", 32.0, 3), ("Silgi", 5.0, 2)]
genel_toplam = 0
for urun in sepet:
    ad = urun[0]
    fiyat = urun[1]
    adet = urun[2]
    tutar = fiyat * adet
    print(ad, ":", adet, "x", fiyat, "=", tutar, "TL")
    genel_toplam = genel_toplam + tutar
print("Genel toplam:", genel_toplam, "TL")
