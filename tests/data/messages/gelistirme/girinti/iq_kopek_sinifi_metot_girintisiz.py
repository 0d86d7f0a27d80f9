class Kopek:
def __init__(self, ad):
    self.ad = ad

def havla(self):
    print(self.ad, "hav hav!")

k = Kopek("Karabaş")
k.havla()
