class Araba:
    def __init__(self, marka model):
        self.marka = marka
        self.model = model
        self.km = 0

    def sur(self, mesafe):
        self.km += mesafe
        print(self.marka, self.model, "toplam", self.km, "km yol yaptı")

a = Araba("Fiat", "Egea")
mesafe = int(input("Kaç km gidildi? "))
a.sur(mesafe)
a.sur(mesafe * 2)
