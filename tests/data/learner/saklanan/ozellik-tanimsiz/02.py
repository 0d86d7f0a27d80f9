class Urun:
    def __init__(self, ad, fiyat):
        self.ad = ad
        self.etiket = self.etiket_olustur()
        self.fiyat = fiyat

    def etiket_olustur(self):
        return self.ad + " - " + str(self.fiyat) + " TL"

    def indirim_yap(self, yuzde):
        self.fiyat = self.fiyat * (100 - yuzde) / 100
        self.etiket = self.etiket_olustur()


kazak = Urun("Kazak", 400)
print(kazak.etiket)
kazak.indirim_yap(25)
print("İndirimli:", kazak.etiket)
