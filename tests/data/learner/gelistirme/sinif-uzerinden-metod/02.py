class Hesap:
    def __init__(self, sahip):
        self.sahip = sahip
        self.bakiye = 0

    def para_yatir(self, miktar):
        self.bakiye += miktar
        print(self.sahip, "hesabına", miktar, "TL yatırdı.")

    def bakiye_goster(self):
        print("Güncel bakiye:", self.bakiye, "TL")


hesap = Hesap("Yasemin")
Hesap.para_yatir(250)
hesap.para_yatir(100)
hesap.bakiye_goster()
