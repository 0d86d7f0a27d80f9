class Ogrenci:
    def __init__(self, ad):
        self.ad = ad
ogr = Ogrenci('Ayla')
print(ogr.ad)
