class Ogretmen:
    def __init__(self, ad, brans):
        self.ad = ad
        self.brans = brans

    def tanit(self):
        print(self.ad, "öğretmen, branşı:", self.brans)

o = Ogretmen("Fatma", input("Branş: "))
o.tanit()
