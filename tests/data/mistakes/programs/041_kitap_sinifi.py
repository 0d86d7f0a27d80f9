class Kitap:
    def __init__(self, baslik, yazar, sayfa):
        self.baslik = baslik
        self.yazar = yazar
        self.sayfa = sayfa

    def bilgi(self):
        return self.baslik + " - " + self.yazar + " (" + str(self.sayfa) + " sayfa)"


kitaplar = [Kitap("Çalıkuşu", "Reşat Nuri", 480), Kitap("Sefiller", "Victor Hugo", 1200)]
for kitap in kitaplar:
    print(kitap.bilgi())
