class Kulup:
    def __init__(self, ad):
        self.ad = ad
        self.üye_sayısı = 0
        self.uyeler = []

    def uye_ekle(self, isim):
        self.uyeler.append(isim)
        self.uye_sayisi += 1

    def bilgi(self):
        print(self.ad, "kulübünün", self.uye_sayisi, "üyesi var:", ", ".join(self.uyeler))


satranc = Kulup("Satranç")
satranc.uye_ekle("Oya")
satranc.uye_ekle("Tolga")
satranc.bilgi()
