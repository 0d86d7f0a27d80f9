class Dikdortgen:
    def __init__(self, en, boy):
        self.en = en
        self.boy = boy

    def alan(self):
        return self.en * self.boy

    def cevre(self):
        return 2 * (self.en + self.boy)


en = float(input("Dikdörtgenin eni: "))
boy = float(input("Dikdörtgenin boyu: "))
d = Dikdortgen(en, boy)
print("Alan:", d.alan())
print("Çevre:", d.cevre())
if en == boy:
    print("Bu bir kare!")
