class Ogrenci:
    def __init__(self, ad, sinif):
        self.ad = ad
        self.sinif = sinif

ogr = Ogrenci(input("Ad: "), int(input("Sınıf: ")))
if ogr.sinif == 12:
    print(ogr.ad, "bu yıl mezun oluyor")
else:
    print(ogr.ad, "mezuniyete", 12 - ogr.sinif, "yıl var")
