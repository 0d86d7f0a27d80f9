class Kedi:
def __init__(self, ad):
    self.ad = ad
def miyavla(self):
    print(self.ad, "miyav dedi")

k = Kedi("Tekir")
k.miyavla()
