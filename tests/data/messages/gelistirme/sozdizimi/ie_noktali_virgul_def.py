class Kalem:
    def __init__(self, renk):
        self.renk = renk
        self.murekkep = 100

    def yaz(self, metin);
        self.murekkep -= len(metin)
        print(self.renk, "kalemle yazıldı:", metin)
        print("Kalan mürekkep:", self.murekkep)

k = Kalem("mavi")
k.yaz(input("Ne yazalım? "))
