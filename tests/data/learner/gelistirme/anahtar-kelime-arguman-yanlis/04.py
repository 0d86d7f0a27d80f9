class Ogrenci:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara

    def tanit(self):
        print("Ben", self.ad + ", numaram", self.numara)

ogr1 = Ogrenci(ad="Selin", numara=112)
ogr2 = Ogrenci(isim="Kaan", numara=115)
ogr1.tanit()
ogr2.tanit()
