class Fatura:
    def __init__(self, urun, fiyat):
        self.urun = urun
        self.fiyat = fiyat

    def kdv(self):
        # KDV oranı %18
        return self.fiyat * 18%

    def toplam(self):
        return self.fiyat + self.kdv()

f = Fatura("Ayakkabı", int(input("Fiyat: ")))
print("KDV:", f.kdv())
print("Toplam:", f.toplam())
