class Market:
    def __init__(self, stok):
        self.stok = stok

    def sat(self, adet):
        if adet <= self.stok:
            self.stok -= adet
            print(adet, "adet satıldı")
        print("Kalan stok:", self.stok)

m = Market(20)
m.sat(int(input("Kaç adet? ")))
