class Hesap:
    def __init__(self):
        self.bakiye = 0

    def para_yatir(self, miktar):
        self.bakiye += miktar

hesap = Hesap()
miktar = int(input("Yatırılacak miktar: "))
hesap.para_yatir(miktar)
print("Yeni bakiye:", hesap.bakiye)
