class Urun:
    def __init__(self, ad, fiyat, stok):
        self.ad = ad
        self.fiyat = fiyat
        self.stok = stok

    def bilgi_goster(self):
        print(self.ad, "-", self.fiyat, "TL -", self.stok, "adet")

    def satis_yap(self, adet):
        if adet <= self.stok:
            self.stok -= adet
            print(adet, "adet", self.ad, "satıldı.")
        else:
            print("Yeterli stok yok!")


kalem = Urun("Kalem", 15, 40)
kalem.bilgi_goster()
kalem.satis_yap(5)
kalem.satis_yap(50)
kalem.bilgi_goster()
