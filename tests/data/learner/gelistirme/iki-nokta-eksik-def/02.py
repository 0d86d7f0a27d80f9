class Hesap:
    def __init__(self, sahip, bakiye):
        self.sahip = sahip
        self.bakiye = bakiye

    def para_yatir(self, miktar)
        self.bakiye = self.bakiye + miktar
        print(miktar, "TL yatırıldı. Yeni bakiye:", self.bakiye)

    def para_cek(self, miktar):
        if miktar > self.bakiye:
            print("Yetersiz bakiye!")
        else:
            self.bakiye = self.bakiye - miktar
            print(miktar, "TL çekildi. Yeni bakiye:", self.bakiye)


hesap = Hesap("Zeynep", 500)
print("Hesap sahibi:", hesap.sahip)
hesap.para_yatir(250)
hesap.para_cek(1000)
hesap.para_cek(300)
