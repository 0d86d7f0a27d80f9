class Dikdortgen:
"""Kenarları verilen dikdörtgen"""
    def __init__(self, en, boy):
        self.en = en
        self.boy = boy

    def alan(self):
        return self.en * self.boy

d = Dikdortgen(int(input("En: ")), int(input("Boy: ")))
print("Alan:", d.alan())
