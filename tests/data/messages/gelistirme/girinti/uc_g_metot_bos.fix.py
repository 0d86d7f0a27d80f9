class Hesap:
    def __init__(self):
        self.bakiye = 0
    def yatir(self, miktar):
        self.bakiye += miktar
    def cek(self, miktar):
        self.bakiye -= miktar
h = Hesap()
h.cek(10)
print(h.bakiye)
