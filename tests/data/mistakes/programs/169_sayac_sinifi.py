class Sayac:
    def __init__(self, baslangic):
        self.deger = baslangic

    def artir(self, miktar):
        self.deger = self.deger + miktar
        return self.deger

    def sifirla(self):
        self.deger = 0


s = Sayac(5)
s.artir(3)
print("Değer:", s.artir(2))
s.sifirla()
print("Sıfırdan sonra:", s.deger)
