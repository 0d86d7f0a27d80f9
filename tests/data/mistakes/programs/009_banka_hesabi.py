class Hesap:
    def __init__(self, sahip, bakiye=0):
        self.sahip = sahip
        self.bakiye = bakiye

    def yatir(self, miktar):
        self.bakiye += miktar

    def cek(self, miktar):
        if miktar > self.bakiye:
            print("Yetersiz bakiye")
        else:
            self.bakiye -= miktar


hesap = Hesap("Mehmet", 100)
hesap.yatir(50)
hesap.cek(30)
hesap.cek(500)
print(hesap.sahip, "bakiye:", hesap.bakiye)
