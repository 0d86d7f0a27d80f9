# Öğrenci sınıfı
class Ogrenci
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara

    def bilgi(self):
        print("Öğrenci:", self.ad, "- Numara:", self.numara)

ad = input("Adınız: ")
numara = int(input("Numaranız: "))
öğrenci = Ogrenci(ad, numara)
öğrenci.bilgi()
