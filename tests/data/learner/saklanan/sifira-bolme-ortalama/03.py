class Sinif:
    def __init__(self, ad):
        self.ad = ad
        self.notlar = []

    def not_ekle(self, puan):
        self.notlar.append(puan)

    def ortalama(self):
        return sum(self.notlar) / len(self.notlar)


a_subesi = Sinif("9-A")
b_subesi = Sinif("9-B")
a_subesi.not_ekle(80)
a_subesi.not_ekle(92)
print(a_subesi.ad, "ortalaması:", a_subesi.ortalama())
print(b_subesi.ad, "ortalaması:", b_subesi.ortalama())
