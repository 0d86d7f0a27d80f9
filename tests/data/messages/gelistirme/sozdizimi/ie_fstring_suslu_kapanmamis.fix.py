class Yazar:
    def __init__(self, ad, soyad, dogum):
        self.ad = ad
        self.soyad = soyad
        self.dogum = dogum

    def tanit(self):
        print(f"Yazar: {self.ad} {self.soyad}")
        print(f"Doğum yılı: {self.dogum}")

y = Yazar("Sait Faik", "Abasıyanık", 1906)
y.tanit()
