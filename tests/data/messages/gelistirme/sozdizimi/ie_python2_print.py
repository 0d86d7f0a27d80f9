class Hayvan:
    def __init__(self, ad, ses):
        self.ad = ad
        self.ses = ses

    def konus(self):
        print self.ad, "şöyle ses çıkarır:", self.ses

kedi = Hayvan("Kedi", "miyav")
kopek = Hayvan("Köpek", "hav hav")
kedi.konus()
kopek.konus()
