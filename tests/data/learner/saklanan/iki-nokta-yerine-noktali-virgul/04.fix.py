class Ogrenci:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara
        self.dersler = []

    def ders_ekle(self, ders):
        self.dersler.append(ders)

    def bilgi(self):
        print(self.numara, self.ad, "- aldığı dersler:", len(self.dersler))


ogr = Ogrenci("Kerem Aydın", 1042)
ogr.ders_ekle("Matematik")
ogr.ders_ekle("Fizik")
ogr.bilgi()
