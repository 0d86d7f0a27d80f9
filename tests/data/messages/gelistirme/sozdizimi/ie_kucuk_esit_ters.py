class Oyuncu:
    def __init__(self, ad):
        self.ad = ad
        self.can = 100

    def hasar_al(self, miktar):
        self.can -= miktar
        if self.can =< 0:
            print(self.ad, "oyunu kaybetti!")
        else:
            print(self.ad, "kalan can:", self.can)

o = Oyuncu("Kahraman")
vurus = int(input("Hasar: "))
o.hasar_al(vurus)
o.hasar_al(vurus)
