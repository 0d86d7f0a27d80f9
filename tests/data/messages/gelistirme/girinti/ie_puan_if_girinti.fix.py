class Oyun:
    def __init__(self, ad):
        self.ad = ad
        self.skor = 0

    def puan_ekle(self, p):
        self.skor += p
        if self.skor > 100:
            self.skor = 100

o = Oyun("Tetris")
o.puan_ekle(int(input("Kazanılan puan: ")))
o.puan_ekle(40)
print(o.ad, "skoru:", o.skor)
