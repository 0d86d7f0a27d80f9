urun_sayisi = int(input("Kaç ürün aldınız? "))
toplam = 0

for i in range(urun_sayisi):
    fiyat = float(input("Ürün fiyatı: "))
    toplam = toplam + fiyat

print("Alışveriş toplamı:", toplam, "TL")
if toplam > 50:
    print("Kargo ücretsiz!")
else:
    print("Kargo ücreti: 10 TL")
