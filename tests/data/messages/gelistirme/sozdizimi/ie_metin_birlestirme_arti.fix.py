class Depo:
    def __init__(self, urun, adet):
        self.urun = urun
        self.adet = adet

    def rapor(self):
        print("Depoda " + str(self.adet) + " adet " + self.urun + " var")

d = Depo("koli", int(input("Adet: ")))
d.rapor()
