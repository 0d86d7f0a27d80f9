class Kedi:
    __init__(self, ad, renk):
        self.ad = ad
        self.renk = renk

    def tanit(self):
        print("Benim adım", self.ad, "ve rengim", self.renk)

k = Kedi("Tekir", input("Kedinin rengi: "))
k.tanit()
