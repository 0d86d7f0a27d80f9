class Ogrenci:
    def __init__(self, ad, sinif=9, numara):
        self.ad = ad
        self.numara = numara
        self.sinif = sinif

    def tanit(self):
        print(self.numara, self.ad, "-", self.sinif, ". sınıf")


o1 = Ogrenci("Ali", 101)
o2 = Ogrenci("Büşra", 205, 10)
o3 = Ogrenci("Gökhan", 317, 11)
for o in [o1, o2, o3]:
    o.tanit()
