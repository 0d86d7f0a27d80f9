class Ogrenci:
    def __init__(self, ad):
        self.ad = ad
        self.notlar = []

    def not_ekle(self, puan):
        self.notlar.append(puan)

    def ortalama(self):
        return sum(notlar) / len(notlar)


ad = input("Öğrencinin adı: ")
ogrenci = Ogrenci(ad)
for i in range(3):
    puan = int(input(str(i + 1) + ". not: "))
    ogrenci.not_ekle(puan)

ort = ogrenci.ortalama()
print(ogrenci.ad, "ortalaması:", round(ort, 2))
if ort >= 50:
    print("Durum: Geçti")
else:
    print("Durum: Kaldı")
