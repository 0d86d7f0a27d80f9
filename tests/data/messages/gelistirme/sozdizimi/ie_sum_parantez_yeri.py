class Ogrenci:
    def __init__(self, ad):
        self.ad = ad
        self.notlar = []

    def not_ekle(self, n):
        self.notlar.append(n)

    def ortalama(self):
        return sum(self.notlar / len(self.notlar)

o = Ogrenci("Ece")
for i in range(3):
    o.not_ekle(int(input(str(i + 1) + ". not: ")))
print(o.ad, "ortalaması:", o.ortalama())
