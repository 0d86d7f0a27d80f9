class Sepet:
    def __init__(self):
        self.urunler = []
        self.toplam = 0

    def ekle(urun, fiyat):
        self.urunler.append(urun)
        self.toplam = self.toplam + fiyat
        print(urun, "sepete eklendi.")

    def ozet(self):
        print("Sepetteki ürünler:", self.urunler)
        print("Toplam tutar:", self.toplam, "TL")


sepetim = Sepet()
sepetim.ekle("Çikolata", 35)
sepetim.ekle("Meyve suyu", 28)
sepetim.ozet()
