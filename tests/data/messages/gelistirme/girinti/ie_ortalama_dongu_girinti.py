class Sinif:
    def __init__(self, notlar):
        self.notlar = notlar

    def ortalama(self):
        toplam = 0
        for n in self.notlar:
            toplam += n
            ort = toplam / len(self.notlar)
          return ort

s = Sinif([int(input("Not 1: ")), int(input("Not 2: ")), 60])
print("Sınıf ortalaması:", s.ortalama())
