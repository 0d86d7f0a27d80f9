class Urun:
    def __init__(self, ad, fiyat):
        self.ad = ad
        self.fiyat = fiyat

    def __str__(self):
        metin = self.ad + " (" + str(self.fiyat) + " TL)"
        return metin

u = Urun("Simit", int(input("Simidin fiyatı: ")))
print(u)
