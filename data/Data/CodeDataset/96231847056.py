class Ogrenci:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara
    def bilgi(self):
        print(self.ad, self.numara)
    def __str__(self):
        return f"{self.ad} ({self.numara})"
class Hayvan:
    def __init__(self, isim):
        self.isim = isim
    def ses_cikar(self):
        return "..."
class Kedi(Hayvan):
    def ses_cikar(self):
        return "Miyav"
class Kopek(Hayvan):
    def ses_cikar(self):
        return "Hav hav"
ogr = Ogrenci("Ali", 123)
ogr.bilgi()
print(ogr)
print(ogr.ad)
ogr.ad = "Veli"
kedi = Kedi("Tekir")
print(kedi.isim, kedi.ses_cikar())
hayvanlar = [Kedi("Pamuk"), Kopek("Karabaş")]
for hayvan in hayvanlar:
    print(hayvan.ses_cikar())
class Sayac:
    toplam = 0
    def __init__(self):
        self.deger = 0
    def artir(self):
        self.deger += 1
        Sayac.toplam += 1
s = Sayac()
s.artir()
print(s.deger)
print(isinstance(kedi, Hayvan))
