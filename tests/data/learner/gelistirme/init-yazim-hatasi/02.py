class Urun:
    def __int__(self, ad, fiyat):
        self.ad = ad
        self.fiyat = fiyat

    def indirimli(self, yuzde):
        return self.fiyat - self.fiyat * yuzde / 100


ad = input("Ürün adı: ")
fiyat = float(input("Fiyatı: "))
u = Urun(ad, fiyat)
print(u.ad, "normal fiyatı:", u.fiyat, "TL")
print("%15 indirimle:", u.indirimli(15), "TL")
