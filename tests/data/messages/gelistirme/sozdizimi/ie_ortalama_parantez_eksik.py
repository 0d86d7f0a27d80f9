class Ders:
    def __init__(self, ad, vize, final):
        self.ad = ad
        self.vize = vize
        self.final = final
        self.ortalama = self.vize + self.final) / 2

    def sonuc(self):
        print(self.ad, "ortalaması:", self.ortalama)

vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
d = Ders("Matematik", vize, final)
d.sonuc()
