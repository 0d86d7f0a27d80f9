class Sepet:
    def __init__(self):
        self.urunler = {}

    def ekle(self, urun, fiyat):
        self.urunler[urun] = fiyat

    def toplam(self):
        return sum(self.urunler.values())


s = Sepet()
s.ekle("kitap", 85)
s.ekle("kalem", 12.5)
print("Sepet toplamı:", s.toplam())
print("Ürünler:", list(s.urunler.keys()))
