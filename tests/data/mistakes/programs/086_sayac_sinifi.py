class Sayac:
    def __init__(self, baslangic=0):
        self.deger = baslangic

    def artir(self):
        self.deger += 1
        return self.deger

    def sifirla(self):
        self.deger = 0


s = Sayac(5)
for i in range(3):
    print("Sayaç:", s.artir())
s.sifirla()
print("Sıfırlandı:", s.deger)
