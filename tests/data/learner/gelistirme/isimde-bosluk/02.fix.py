sepet = [("Çay", 45.0), ("Şeker", 38.5), ("Un", 27.25), ("Yağ", 110.0)]
print("Fiş")
toplam_fiyat = 0
for urun in sepet:
    print(urun[0], ":", urun[1], "TL")
    toplam_fiyat = toplam_fiyat + urun[1]
print("Toplam:", toplam_fiyat, "TL")
print("Ürün sayısı:", len(sepet))
