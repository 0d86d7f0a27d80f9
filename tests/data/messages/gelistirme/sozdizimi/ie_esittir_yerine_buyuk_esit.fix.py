class Aday:
    def __init__(self, ad, yas):
        self.ad = ad
        self.yas = yas

    def ehliyet_alabilir_mi(self):
        # 18 yaşında ve daha büyükse ehliyet alabilir
        if self.yas >= 18:
            return "alabilir"
        return "alamaz"

yas = int(input("Yaşınız: "))
aday = Aday("Burak", yas)
print(aday.ad, "ehliyet", aday.ehliyet_alabilir_mi())
