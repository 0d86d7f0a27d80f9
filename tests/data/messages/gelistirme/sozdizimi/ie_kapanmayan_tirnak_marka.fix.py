class Telefon:
    def __init__(self, marka, fiyat):
        self.marka = marka
        self.fiyat = fiyat

    def bilgi(self):
        print("Marka:", self.marka)
        print("Fiyat:", self.fiyat, "TL")

t = Telefon(input("Marka: "), 2500)
t.bilgi()
