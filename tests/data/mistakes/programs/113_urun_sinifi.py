class Urun:
    def __init__(self, ad, fiyat, adet):
        self.ad = ad
        self.fiyat = fiyat
        self.adet = adet

    def toplam_deger(self):
        return self.fiyat * self.adet


depo = [Urun("Kalem", 5, 100), Urun("Defter", 20, 40)]
toplam = 0
for urun in depo:
    toplam += urun.toplam_deger()
print("Depodaki malın değeri:", toplam)
