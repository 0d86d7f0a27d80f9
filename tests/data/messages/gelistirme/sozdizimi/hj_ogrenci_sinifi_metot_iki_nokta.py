# Basit öğrenci sınıfı
class Ogrenci:
    okul = "Atatürk Lisesi"

    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara
        self.notlar = []

    def not_ekle(self, puan)
        if 0 <= puan <= 100:
            self.notlar.append(puan)
        else:
            print("Geçersiz not:", puan)

    def ortalama(self):
        if not self.notlar:
            return 0
        return sum(self.notlar) / len(self.notlar)

    def bilgi(self):
        return f"{self.numara} - {self.ad} ({self.okul}) ortalama: {self.ortalama():.1f}"

ogr1 = Ogrenci("Elif", 101)
ogr2 = Ogrenci("Burak", 102)
for p in [70, 85, 90]:
    ogr1.not_ekle(p)
for p in [40, 120, 65]:
    ogr2.not_ekle(p)

print(ogr1.bilgi())
print(ogr2.bilgi())
