class Calisan:
    def __init__(self, ad, iş, maas):
        self.ad = ad
        self.iş = iş
        self.maas = maas

    def zam_yap(self, oran):
        self.maas = self.maas + self.maas * oran / 100

    def yazdir(self):
        print(self.ad, "-", self.iş, "-", self.maas, "TL")

c = Calisan("Hakan", "öğretmen", 20000)
c.zam_yap(int(input("Zam oranı (%): ")))
c.yazdir()
