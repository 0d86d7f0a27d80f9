class Urun:
    def __init__(self, ad, stok):
        self.ad = ad
        self.stok = stok

    def durum(self):
        if self.stok == 0:
            print(self.ad, "stokta yok")
        else:
            print(self.ad, "için", self.stok, "adet var")

Urun("Silgi", 0).durum()
Urun("Kalem", 12).durum()
