class Hayvan:
    def __init__(self, ad, ses):
        self.ad = ad
        self.ses = ses

    def konus(self):
        print(self.ad, "diyor ki:", self.ses)


hayvanlar = [Hayvan("Kedi", "miyav"), Hayvan("Köpek", "hav"), Hayvan("İnek", "möö")]
for hayvan in hayvanlar:
    hayvan.konus()
print(len(hayvanlar), "hayvan konuştu")
