class Sinif:
    def __init__(self, ad):
        self.ad = ad
        self.ogrenciler = []

    def ekle(self, isim):
        self.ogrenciler.append(isim)

s = Sinif("9-A")
s.ekle("Ali")
s.ekle("Büşra")
s.ekle(input("Yeni öğrenci: "))
print(s.ad, "sınıfı:", s.ogrenciler)
print("Mevcut:", len(s.ogrenciler))
