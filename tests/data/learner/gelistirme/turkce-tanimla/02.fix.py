class Kitap:
    def __init__(self, baslik, yazar, sayfa):
        self.baslik = baslik
        self.yazar = yazar
        self.sayfa = sayfa

    def bilgi(self):
        print(self.baslik, "-", self.yazar, "(", self.sayfa, "sayfa )")


kitaplar = [Kitap("Çalıkuşu", "Reşat Nuri Güntekin", 544), Kitap("Kuyucaklı Yusuf", "Sabahattin Ali", 232)]
toplam_sayfa = 0
for k in kitaplar:
    k.bilgi()
    toplam_sayfa = toplam_sayfa + k.sayfa
print("Toplam sayfa:", toplam_sayfa)
