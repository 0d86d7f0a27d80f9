class Ogrenci:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara

    def tanit(self):
        print("Ben", self.ad + ", numaram", self.numara)


ogr1 = Ogrenci("Sena Kaya", 101)
ogr2 = Ogrenci("Ali Demir", 102)
ogr3 = Ogrenci("Mert Yalçın")

sinif = [ogr1, ogr2, ogr3]
for o in sinif:
    o.tanit()
print("Sınıf mevcudu:", len(sinif))
