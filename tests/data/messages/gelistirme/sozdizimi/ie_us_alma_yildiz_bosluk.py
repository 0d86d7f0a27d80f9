class Kare:
    def __init__(self, kenar):
        self.kenar = kenar

    def alan(self):
        # alan = kenarın karesi
        return self.kenar * * 2

k = int(input("Kenar uzunluğu: "))
kare = Kare(k)
print("Karenin alanı:", kare.alan())
