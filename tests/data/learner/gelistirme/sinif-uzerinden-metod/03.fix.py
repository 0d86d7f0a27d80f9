class Sinav:
    def __init__(self, dogru_cevaplar):
        self.dogru_cevaplar = dogru_cevaplar
        self.verilenler = []

    def cevap_ver(self, cevap):
        self.verilenler.append(cevap)

    def puan(self):
        dogru = 0
        for i in range(len(self.dogru_cevaplar)):
            if self.verilenler[i] == self.dogru_cevaplar[i]:
                dogru += 1
        return dogru


sinav = Sinav(["b", "a", "c"])
for i in range(3):
    cevap = input(str(i + 1) + ". sorunun cevabı (a/b/c): ")
    sinav.cevap_ver(cevap)
print("Doğru sayınız:", sinav.puan())
