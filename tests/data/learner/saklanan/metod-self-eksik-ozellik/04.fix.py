class Kare:
    def __init__(self, kenar):
        self.kenar = kenar

    def alan(self):
        return self.kenar * self.kenar

    def cevre(self):
        return 4 * self.kenar


kareler = [Kare(2), Kare(5), Kare(7)]
for k in kareler:
    print("Kenarı", k.kenar, "olan karenin alanı", k.alan())
    print("Kenarı", k.kenar, "olan karenin çevresi", k.cevre())
