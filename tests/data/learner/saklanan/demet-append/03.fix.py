class Ogrenci:
    def __init__(self, ad):
        self.ad = ad
        self.dersler = []

    def ders_ekle(self, ders):
        self.dersler.append(ders)

    def bilgi(self):
        print(self.ad, "şu derslere kayıtlı:", ", ".join(self.dersler))


ogr = Ogrenci("Elif")
ogr.ders_ekle("Matematik")
ogr.ders_ekle("Türkçe")
ogr.bilgi()
