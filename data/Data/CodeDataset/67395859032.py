# Sınıflarla küçük uygulamalar
class Dikdortgen:
    def __init__(self, en, boy):
        self.en = en
        self.boy = boy

    def alan(self):
        return self.en * self.boy

    def cevre(self):
        return 2 * (self.en + self.boy)

    def kare_mi(self):
        return self.en == self.boy

d = Dikdortgen(4, 7)
print("Alan:", d.alan())
print("Çevre:", d.cevre())
print("Kare mi?", d.kare_mi())

class Daire:
    pi = 3.14159

    def __init__(self, yaricap):
        self.yaricap = yaricap

    def alan(self):
        return Daire.pi * self.yaricap ** 2

sekiller = [Dikdortgen(2, 3), Daire(5), Dikdortgen(4, 4)]
for sekil in sekiller:
    print(type(sekil).__name__, "alanı:", round(sekil.alan(), 2))

# Kütüphane sistemi
class Kitap:
    def __init__(self, baslik, yazar, sayfa):
        self.baslik = baslik
        self.yazar = yazar
        self.sayfa = sayfa
        self.odunc_verildi = False

    def __str__(self):
        durum = "ödünçte" if self.odunc_verildi else "rafta"
        return f"{self.baslik} ({self.yazar}) - {durum}"

class Kutuphane:
    def __init__(self):
        self.kitaplar = []

    def kitap_ekle(self, kitap):
        self.kitaplar.append(kitap)

    def odunc_ver(self, baslik):
        for kitap in self.kitaplar:
            if kitap.baslik == baslik and not kitap.odunc_verildi:
                kitap.odunc_verildi = True
                return True
        return False

    def listele(self):
        for kitap in self.kitaplar:
            print(kitap)

kutuphane = Kutuphane()
kutuphane.kitap_ekle(Kitap("Çalıkuşu", "Reşat Nuri", 450))
kutuphane.kitap_ekle(Kitap("Sefiller", "Victor Hugo", 900))
if kutuphane.odunc_ver("Çalıkuşu"):
    print("Kitap ödünç verildi.")
else:
    print("Kitap verilemedi.")
kutuphane.listele()

# Sayaç sınıfı
class Sayac:
    def __init__(self):
        self.deger = 0

    def arttir(self):
        self.deger += 1

    def sifirla(self):
        self.deger = 0

s = Sayac()
for i in range(5):
    s.arttir()
print("Sayaç değeri:", s.deger)
s.sifirla()
print("Sıfırlandı:", s.deger)

# Kişi sınıfı ve özellik
class Kisi:
    def __init__(self, ad, dogum_yili):
        self.ad = ad
        self.dogum_yili = dogum_yili

    @property
    def yas(self):
        return 2024 - self.dogum_yili

    def selam_ver(self, diger):
        print(f"Merhaba {diger.ad}, ben {self.ad}.")

k1 = Kisi("Emre", 2008)
k2 = Kisi("Derya", 2010)
print(k1.ad, k1.yas, "yaşında")
k1.selam_ver(k2)
