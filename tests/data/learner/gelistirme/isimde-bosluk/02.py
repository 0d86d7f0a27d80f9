sepet = [("Çay", 45.0), ("Şeker", 38.5), ("Un", 27.25), ("Yağ", 110.0)]
print("Fiş")
toplam fiyat = 0
for urun in sepet:
    print(urun[0], ":", urun[1], "TL")
    toplam fiyat = toplam fiyat + urun[1]
print("Toplam:", toplam fiyat, "TL")
print("Ürün sayısı:", len(sepet))
