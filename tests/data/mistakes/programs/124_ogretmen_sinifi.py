class Ogretmen:
    def __init__(self, ad, brans):
        self.ad = ad
        self.brans = brans
        self.dersler = 0

    def ders_ver(self, saat):
        self.dersler += saat

    def rapor(self):
        return self.ad + " (" + self.brans + "): " + str(self.dersler) + " saat"


o = Ogretmen("Nur Hanım", "Matematik")
o.ders_ver(4)
o.ders_ver(6)
print(o.rapor())
