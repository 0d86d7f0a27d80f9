# Alışveriş sepeti sınıfı
class Urun:
    def __init__(self, ad, fiyat, adet=1):
        self.ad = ad
        self.fiyat = fiyat
        self.adet = adet

    def tutar(self):
        return self.fiyat * self.adet

    def __str__(self):
        return f"{self.ad} x{self.adet} = {self.tutar():.2f} TL"

class Sepet:
    def __init__(self):
        self.urunler = []

    def ekle(self, urun):
        for u in self.urunler:
            if u.ad == urun.ad:
                u.adet += urun.adet
                return
        self.urunler.append(urun)

    def cikar(self, ad):
        for u in self.urunler:
            if u.ad == ad:
                self.urunler.remove(u)
                return True
        return False

    def toplam(self):
        toplam = 0
        for u in self.urunler:
            toplam += u.tutar()
        return toplam

    def indirim_uygula(self, yuzde):
        return self.toplam() * (100 - yuzde) / 100

    def goster(self):
        if not self.urunler:
            print("Sepetiniz boş.")
        for u in self.urunler:
            print(u)
        print("Toplam:", round(self.toplam(), 2), "TL")

sepet = Sepet()
sepet.ekle(Urun("Kalem", 12.5, 3))
sepet.ekle(Urun("Defter", 40))
sepet.ekle(Urun("Kalem", 12.5, 2))
sepet.goster()
if sepet.cikar("Defter"):
    print("Defter çıkarıldı.")
else:
    print("Sepette defter yok.")
sepet.goster()
print("%10 indirimle:", sepet.indirim_uygula(10))

# Kullanıcıdan ürün almak
while True:
    ad = input("Ürün adı (bitirmek için boş): ")
    if not ad:
        break
    try:
        fiyat = float(input("Fiyatı: "))
        adet = int(input("Adedi: "))
    except ValueError:
        print("Fiyat ve adet sayı olmalı.")
        continue
    sepet.ekle(Urun(ad, fiyat, adet))
sepet.goster()
