class Kitap:
    def __init__(self, baslik, yazar, sayfa):
        self.baslik = baslik
        self.yazar = yazar
        self.sayfa = sayfa

    def bilgi(self):
        print(self.baslik, "-", self.yazar, "-", self.sayfa, "sayfa")


kitap = Kitap("Çalıkuşu", "Reşat Nuri Güntekin", 544)
Kitap.bilgi()
if kitap.sayfa > 300:
    print("Bu kalın bir kitap.")
