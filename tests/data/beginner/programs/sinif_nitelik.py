class Ogrenci:
    def __init__(self, isim):
        self.isim = isim

ogr = Ogrenci("Selin")
print(ogr.soyisim)
