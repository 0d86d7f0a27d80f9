// Dikdörtgenin alanını ve çevresini hesaplayan sınıf
class Dikdortgen:
    def __init__(self, en, boy):
        self.en = en
        self.boy = boy

    def alan(self):
        return self.en * self.boy

    def cevre(self):
        return 2 * (self.en + self.boy)

en = int(input("En: "))
boy = int(input("Boy: "))
d = Dikdortgen(en, boy)
print("Alan:", d.alan())
print("Çevre:", d.cevre())
