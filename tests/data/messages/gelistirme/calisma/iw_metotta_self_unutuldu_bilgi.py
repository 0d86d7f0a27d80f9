class Araba:
    def __init__(self, marka, yil):
        self.marka = marka
        self.yil = yil

    def bilgi_goster():
        print(f"{self.marka} - {self.yil}")

marka = input("Marka: ")
yil = int(input("Yıl: "))
araba = Araba(marka, yil)
araba.bilgi_goster()
