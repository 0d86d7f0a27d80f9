class Sayac:
    def __init__(self):
        self.deger = 0

    def arttir(self):
        self.deger = self.deger + 1

    def sifirla(self):
        self.deger = 0


ziyaretci = Sayac()
for i in range(4):
    ziyaretci.arttir()
print("Ziyaretçi sayısı:", ziyaretci.deger)
ziyaretci.sifirla()
print("Sıfırlandıktan sonra:", ziyaretci.deger)
