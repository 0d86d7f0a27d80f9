# Sınıflar ve nesneler
class Ogrenci:
    def __init__(self, ad, soyad, numara):
        self.ad = ad
        self.soyad = soyad
        self.numara = numara
        self.notlar = []

    def not_ekle(self, notu):
        self.notlar.append(notu)

    def ortalama(self):
        if len(self.notlar) == 0:
            return 0
        return sum(self.notlar) / len(self.notlar)

    def bilgi_goster(self):
        print(f"{self.numara} - {self.ad} {self.soyad}")
        print("Notlar:", self.notlar)
        print("Ortalama:", self.ortalama())

ogrenci1 = Ogrenci("Ali", "Yıldız", 101)
ogrenci1.not_ekle(80)
ogrenci1.not_ekle(95)
ogrenci1.bilgi_goster()

ogrenci2 = Ogrenci("Selin", "Aydın", 102)
ogrenci2.not_ekle(70)
ogrenci2.bilgi_goster()

# Banka hesabı
class BankaHesabi:
    def __init__(self, sahip, bakiye=0):
        self.sahip = sahip
        self.bakiye = bakiye

    def para_yatir(self, miktar):
        if miktar <= 0:
            print("Geçersiz miktar!")
            return
        self.bakiye += miktar
        print(miktar, "TL yatırıldı.")

    def para_cek(self, miktar):
        if miktar > self.bakiye:
            print("Yetersiz bakiye!")
        else:
            self.bakiye -= miktar
            print(miktar, "TL çekildi.")

    def __str__(self):
        return f"{self.sahip}: {self.bakiye} TL"

hesap = BankaHesabi("Hakan", 500)
hesap.para_yatir(250)
hesap.para_cek(1000)
hesap.para_cek(300)
print(hesap)

# Kalıtım
class Hayvan:
    def __init__(self, isim, yas):
        self.isim = isim
        self.yas = yas

    def konus(self):
        print("...")

    def tanit(self):
        print(f"Benim adım {self.isim}, {self.yas} yaşındayım.")

class Kedi(Hayvan):
    def konus(self):
        print("Miyav!")

class Kopek(Hayvan):
    def __init__(self, isim, yas, cins):
        super().__init__(isim, yas)
        self.cins = cins

    def konus(self):
        print("Hav hav!")

hayvanlar = [Kedi("Tekir", 3), Kopek("Karabaş", 5, "Kangal")]
for h in hayvanlar:
    h.tanit()
    h.konus()

# Sınıf değişkeni
class Araba:
    tekerlek_sayisi = 4

    def __init__(self, marka, model, yil):
        self.marka = marka
        self.model = model
        self.yil = yil
        self.hiz = 0

    def hizlan(self, artis):
        self.hiz += artis

    def yavasla(self, azalis):
        self.hiz = max(0, self.hiz - azalis)

araba = Araba("Toros", "Ekonomi", 2020)
araba.hizlan(50)
araba.yavasla(20)
print(araba.marka, araba.hiz, "km/saat")
print("Tekerlek:", Araba.tekerlek_sayisi)
