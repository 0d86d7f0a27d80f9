class Sekil:
    def alan(self):
        raise NotImplementedError

class Kare(Sekil):
    def __init__(self, kenar):
        self.kenar = kenar

kare = Kare(3)
print(kare.alan())
