class Araba:
    def __init__(self, marka, renk):
        self.marka = marka
        self.renk = renk

araba = Araba("Tofaş")
