# Sınıflarla okul sistemi
class Ders:
    def __init__(self, ad, kredi):
        self.ad = ad
        self.kredi = kredi

class Ogrenci:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara
        self.notlar = {}

    def not_gir(self, ders, puan):
        if puan < 0 or puan > 100:
            raise ValueError("Puan 0 ile 100 arasında olmalı")
        self.notlar[ders.ad] = (ders, puan)

    def ortalama(self):
        toplam_kredi = 0
        toplam_puan = 0
        for ders, puan in self.notlar.values():
            toplam_kredi += ders.kredi
            toplam_puan += puan * ders.kredi
        if toplam_kredi == 0:
            return 0
        return toplam_puan / toplam_kredi

    def karne(self):
        print("Öğrenci:", self.ad, "-", self.numara)
        for ad, (ders, puan) in self.notlar.items():
            print(f"  {ad:<12} {puan:>5}")
        print(f"  Ağırlıklı ortalama: {self.ortalama():.2f}")

class Sinif:
    def __init__(self, ad):
        self.ad = ad
        self.ogrenciler = []

    def ogrenci_ekle(self, ogrenci):
        self.ogrenciler.append(ogrenci)

    def en_basarili(self):
        if not self.ogrenciler:
            return None
        return max(self.ogrenciler, key=lambda o: o.ortalama())

    def sinif_ortalamasi(self):
        if len(self.ogrenciler) == 0:
            return 0
        return sum(o.ortalama() for o in self.ogrenciler) / len(self.ogrenciler)

matematik = Ders("Matematik", 4)
fizik = Ders("Fizik", 3)
edebiyat = Ders("Edebiyat", 2)

ali = Ogrenci("Ali", 11)
ali.not_gir(matematik, 90)
ali.not_gir(fizik, 75)
ali.not_gir(edebiyat, 80)

ece = Ogrenci("Ece", 12)
ece.not_gir(matematik, 65)
ece.not_gir(fizik, 95)
ece.not_gir(edebiyat, 100)

sinif = Sinif("9-B")
sinif.ogrenci_ekle(ali)
sinif.ogrenci_ekle(ece)
for o in sinif.ogrenciler:
    o.karne()

birinci = sinif.en_basarili()
print("Sınıf birincisi:", birinci.ad)
print("Sınıf ortalaması:", round(sinif.sinif_ortalamasi(), 2))

try:
    ali.not_gir(matematik, 120)
except ValueError as hata:
    print("Hata:", hata)
