class Yarisma:
    def __init__(self, ad):
        self.ad = ad
        self.puan = 0

    def cevapla(self, cevap):
        dogru = cevap == "Ankara"
        self.puan += 10 if dogru

y = Yarisma("Seda")
y.cevapla(input("Türkiye'nin başkenti neresi? "))
print(y.ad, "puanı:", y.puan)
