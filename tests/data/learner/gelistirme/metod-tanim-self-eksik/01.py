class Ogrenci:
    def __init__(self, ad, numara, ortalama):
        self.ad = ad
        self.numara = numara
        self.ortalama = ortalama

    def goster():
        print("Öğrenci:", self.ad)
        print("Numara:", self.numara)
        print("Ortalama:", self.ortalama)


ogr1 = Ogrenci("Tuba", 1021, 84.5)
ogr2 = Ogrenci("Umut", 1022, 67.0)
ogr1.goster()
ogr2.goster()
