class Ogrenci:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara
        self.notlar = []

    def not_ekle(self, puan):
        self.notlar.append(puan)

    def ortalama(self):
        return sum(self.notlar) / len(self.notlar)


ogr = Ogrenci(‘Ali’, 1024)
ogr.not_ekle(80)
ogr.not_ekle(95)
ogr.not_ekle(71)
print(ogr.ad, ogr.numara, 'numaralı öğrencinin ortalaması:', ogr.ortalama())
