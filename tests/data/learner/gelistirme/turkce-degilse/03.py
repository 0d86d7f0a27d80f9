class Urun:
    def __init__(self, ad, fiyat, stok):
        self.ad = ad
        self.fiyat = fiyat
        self.stok = stok

    def sat(self, adet):
        if adet <= self.stok:
            self.stok = self.stok - adet
            print(adet, "adet", self.ad, "satıldı. Tutar:", adet * self.fiyat, "TL")
        değilse:
            print("Stokta yeterli", self.ad, "yok. Kalan:", self.stok)


kahve = Urun("Filtre kahve", 120, 5)
kahve.sat(3)
kahve.sat(4)
