class Kitap:
    def __init__(self, ad, yazar, sayfa):
        self.ad = ad
        self.yazar = yazar
        self.sayfa = sayfa

    def goster(self):
        print("Kitabın adı:", self.ad)
        print("Yazar'ın adı:", self.yazar)
        print("Sayfa sayısı:", self.sayfa)

k = Kitap("Çalıkuşu", "Reşat Nuri Güntekin", 420)
k.goster()
k.sayfa = k.sayfa + int(input("Eklenen sayfa: "))
k.goster()
