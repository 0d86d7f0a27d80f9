# Şekil sınıfları
class Kare:
    def __init__(self, kenar):
        self.kenar = kenar

    def alan(self):
        return self.kenar * self.kenar

    def cevre(self):
        return 4 * self.kenar

    def yazdir(self):
        print("Kare, kenar: " + str(self.kenar))
        print("Alanı: " + str(self.alan()))


class Ucgen:
    def __init__(self, taban, yukseklik):
        self.taban = taban
        self.yukseklik = yukseklik

    def alan(self):
        return self.taban * self.yukseklik / 2

    def yazdir(self):
        print("Üçgen, taban: " + str(self.taban))
        print("Alanı: " + str(self.alan()))


sekiller = [Kare(5), Ucgen(6, 4), Kare(2)]
toplam_alan = 0
for sekil in sekiller:
    sekil.yazdir()
    toplam_alan += sekil.alan()
print("Toplam alan: " + str(toplam_alan))
kenar = float(input("Yeni karenin kenarı: "))
yeni_kare = Kare(kenar)
if yeni_kare.alan() > toplam_alan:
    print("Yeni kare hepsinden büyük!")
