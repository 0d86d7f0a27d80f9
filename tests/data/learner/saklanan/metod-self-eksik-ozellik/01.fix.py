class Hesap:
    def __init__(self, sahip, bakiye):
        self.sahip = sahip
        self.bakiye = bakiye

    def para_yatir(self, miktar):
        self.bakiye = self.bakiye + miktar

    def para_cek(self, miktar):
        if miktar > self.bakiye:
            print("Yetersiz bakiye!")
        else:
            self.bakiye = self.bakiye - miktar

    def goster(self):
        print(self.sahip, "hesabının bakiyesi:", self.bakiye, "TL")


hesap = Hesap("Ahmet Koç", 500)
hesap.para_yatir(250)
hesap.para_cek(1000)
hesap.para_cek(300)
hesap.goster()
