class Kumbara:
    def __init__(self):
        self.para = 0

    def at(self, miktar):
        self.para += miktar
        print(miktar, "TL atıldı")

    def kir(self):
        toplam = self.para
        self.para = 0
        return toplam


k = Kumbara()
k.at(5)
k.at(20)
print("Kumbaradan çıkan:", k.kir())
