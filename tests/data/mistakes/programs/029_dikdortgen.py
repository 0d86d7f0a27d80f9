class Dikdortgen:
    def __init__(self, en, boy):
        self.en = en
        self.boy = boy

    def alan(self):
        return self.en * self.boy

    def cevre(self):
        return 2 * (self.en + self.boy)


d = Dikdortgen(4, 7)
print("Alan:", d.alan())
print("Çevre:", d.cevre())
