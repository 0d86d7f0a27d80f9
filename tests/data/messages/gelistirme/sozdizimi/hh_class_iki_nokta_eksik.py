class Ogrenci
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara

    def tanit(self):
        print("Ben", self.ad, "- numaram", self.numara)

o = Ogrenci("Ayşe", 123)
o.tanit()
