class Hesap:
    def __init__(self, sahibi, bakiye):
        self.sahibi = sahibi
        self.bakiye = bakiye

    def para_yatir(self, miktar):
        self.bakiye = self.bakiye + miktar
        print(miktar, "TL yatırıldı.")

    def goster(self):
        print(self.sahibi, "hesabında", self.bakiye, "TL var.")


hesabim = Hesap("Sevgi", 1200)
hesabim.goster()
hesabim.para_yatir(hesabim, 500)
hesabim.goster()
