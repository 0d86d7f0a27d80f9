class Ogrenci:
    def __init_(self, ad, notlar):
        self.ad = ad
        self.notlar = notlar

    def ortalama(self):
        return sum(self.notlar) / len(self.notlar)


sinif = [
    Ogrenci("Hakan", [70, 80, 65]),
    Ogrenci("Işıl", [95, 88, 92]),
]
for o in sinif:
    print(o.ad, "ortalaması:", round(o.ortalama(), 2))
