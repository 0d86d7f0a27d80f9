class Hesap:
    def __init__(self, bakiye):
        self.bakiye = bakiye

    def yatir(self, miktar):
        if miktar > 0:
            self.bakiye += miktar
      print("Yeni bakiye:", self.bakiye)

h = Hesap(100)
h.yatir(50)
h.yatir(-20)
