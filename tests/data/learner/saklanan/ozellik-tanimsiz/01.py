class Hesap:
    def __init__(self, sahip, bakiye):
        self.sahip = sahip
        self.bakiye = bakiye

    def para_yatir(self, miktar):
        self.bakiye += miktar

    def goster(self):
        print(self.sahip, "hesabındaki para:", self.bakyie, "TL")


hesap = Hesap("Deniz", 500)
miktar = int(input("Yatırılacak miktar: "))
hesap.para_yatir(miktar)
hesap.goster()
