class Hesap:
    def __init__(self, sahip, bakiye):
        self.sahip = sahip
        self.bakiye = bakiye

    def para_yatir(self, miktar):
        self.bakiye = self.bakiye + miktar
        print(miktar, "TL yatırıldı.")

    def goster(self):
        print(self.sahip, "hesabındaki para:", self.bakiye, "TL")


hesap = Hesap("Fatma Şahin", 250)
hesap.para_yatir(100)
hesap.goster()
