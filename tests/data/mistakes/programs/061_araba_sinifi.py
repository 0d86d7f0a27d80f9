class Araba:
    def __init__(self, marka, hiz=0):
        self.marka = marka
        self.hiz = hiz

    def hizlan(self, artis):
        self.hiz = self.hiz + artis

    def yavasla(self, azalis):
        self.hiz = max(0, self.hiz - azalis)


araba = Araba("Tofaş")
araba.hizlan(60)
araba.yavasla(20)
print(araba.marka, "hızı:", araba.hiz, "km/s")
