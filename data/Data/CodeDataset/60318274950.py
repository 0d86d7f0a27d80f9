# Metin ile sayıyı birleştirmek: sayı str() ile metne çevrilir ya da virgülle yazdırılır
toplam = 0
sayac = 0
not_listesi = [70, 85, 90, 55]
for not_ in not_listesi:
    toplam += not_
    sayac += 1
ortalama = toplam / sayac
print("Toplam: " + str(toplam))
print("Toplam:", toplam)
print(f"Toplam: {toplam}")
print("Not sayısı: " + str(sayac))
print("Not sayısı:", sayac)
print("Ortalama: " + str(ortalama))
print("Ortalama: " + str(round(ortalama, 2)))
print("Ortalama:", round(ortalama, 2))
print(f"Ortalama: {ortalama:.2f}")
print("En yüksek not: " + str(max(not_listesi)))
print("En düşük not: " + str(min(not_listesi)))
print("Eleman sayısı: " + str(len(not_listesi)))
print("Eleman sayısı:", len(not_listesi))
print("Notlar: " + str(not_listesi))
mesaj = "Sonuç: " + str(ortalama)
print(mesaj)
yas = 15
print("Yaşınız: " + str(yas))
print("Yaşınız " + str(yas) + " olarak kaydedildi.")
print("Gelecek yıl " + str(yas + 1) + " yaşında olacaksınız.")
print("Yaşınız", yas, "olarak kaydedildi.")
ad = "Elif"
puan = 92
print(ad + " " + str(puan) + " puan aldı.")
print(ad + " adlı öğrencinin puanı: " + str(puan))
print(ad, "adlı öğrencinin puanı:", puan)
print(f"{ad} adlı öğrencinin puanı: {puan}")
fiyat = 12.5
adet = 4
tutar = fiyat * adet
print("Tutar: " + str(tutar) + " TL")
print("Tutar:", tutar, "TL")
print(str(adet) + " adet ürün alındı.")
print("Birim fiyat: " + str(fiyat) + " TL, adet: " + str(adet))
kenar = 6
alan = kenar * kenar
cevre = 4 * kenar
print("Alan: " + str(alan))
print("Çevre: " + str(cevre))
print("Karenin alanı " + str(alan) + " birim karedir.")
sayilar = [3, 8, 1]
print("Sayıların toplamı: " + str(sum(sayilar)))
print("İlk sayı: " + str(sayilar[0]))
print("Son sayı: " + str(sayilar[-1]))
yazi = "Sayı " + str(5) + " ve " + str(10)
print(yazi)
print("Metnin uzunluğu: " + str(len(yazi)))


class Daire:
    def __init__(self, yaricap):
        self.yaricap = yaricap

    def alan(self):
        return 3.14 * self.yaricap ** 2

    def yazdir(self):
        print("Dairenin yarıçapı: " + str(self.yaricap))
        print("Dairenin alanı: " + str(self.alan()))
        print("Dairenin alanı:", self.alan())


class Ogrenci:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara
        self.notlar = []

    def not_ekle(self, puan):
        self.notlar.append(puan)
        print(self.ad + " için " + str(puan) + " eklendi.")

    def bilgi(self):
        print("Öğrenci: " + self.ad + ", numara: " + str(self.numara))
        print("Not sayısı: " + str(len(self.notlar)))


d = Daire(3)
d.yazdir()
o = Ogrenci("Can", 1024)
o.not_ekle(80)
o.bilgi()
