class Personel:
    zam_orani = 0.15

    def __init__(self, ad, maas):
        self.ad = ad
        self.maas = maas

    def zam_yap(self):
        self.maas = self.maas + self.maas * self.zam_orani


calisanlar = [Personel("Oya", 20000), Personel("Eren", 25000)]
for c in calisanlar:
    c.zam_yap()
    print(c.ad, "yeni maaş:", c.maas)
