class Hesap:
    def __init__(self, bakiye):
        self.bakiye = bakiye

    def yatir(self, miktar):
        self.bakiye += miktar

        def goster(self):
        print("Bakiye:", self.bakiye)

h = Hesap(100)
h.yatir(50)
h.goster()
