class Hayvan:
    def __init__(self, ad):
        self.ad = ad

class Kus(Hayvan):
    def __init__(self, ad, ucabilir):
        super().__init__(ad)
        self.ucabilir = ucabilir

    def bilgi(self):
        if self.ucabilir:
            print(self.ad, "uçabilir")
        else:
            print(self.ad, "uçamaz")

Kus("Serçe", True).bilgi()
Kus("Penguen", False).bilgi()
