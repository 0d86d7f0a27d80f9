class Urun:
    def __init__(self, ad, fiyat):
        self.ad = ad
        self.fiyat = fiyat

urunler = [Urun("Çay", 40), Urun("Şeker", 55), Urun("Un", 30)]
toplam = 0
for u in urunler:
    toplam += u.fiyat
        print("Toplam fiyat:", toplam)
