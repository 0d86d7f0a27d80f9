class Kutuphane:
    def __init__(self, ad):
        self.ad = ad
        self.kitaplar = []

    def ekle(self, kitap):
        self.kitaplar.append(kitap)

    def listele(self):
        for sira, kitap in enumerate(self.kitaplar, 1):
            print(sira, kitap)


k = Kutuphane("Okul Kütüphanesi")
k.ekle("Küçük Prens")
k.ekle("Simyacı")
k.listele()
print(k.ad, "kitap sayısı:", len(k.kitaplar))
