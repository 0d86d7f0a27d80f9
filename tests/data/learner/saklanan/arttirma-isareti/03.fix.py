class Sepet:
    def __init__(self):
        self.ürünler = []
        self.ürün_sayısı = 0

    def ekle(self, ürün):
        self.ürünler.append(ürün)
        self.ürün_sayısı += 1
        print(ürün, "sepete eklendi.")

    def özet(self):
        print("Sepette", self.ürün_sayısı, "ürün var:", ", ".join(self.ürünler))


sepet = Sepet()
sepet.ekle("çay")
sepet.ekle("şeker")
sepet.ekle("simit")
sepet.özet()
