class Hayvan:
    def __init__(self, ad, tur, yas):
        self.ad = ad
        self.tur = tur
        self.yas = yas

    def tanit(self):
        print(self.ad, "bir", self.tur, "ve", self.yas, "yaşında.")


kedi = Hayvan("Pamuk", "kedi", 3)
kopek = Hayvan("Karabaş", "köpek", 5)
kedi.tanit()
kopek.tanit()
