# Okul kantini hesap programı
urunler = {"simit": 15, "tost": 45, "ayran": 20, "su": 10}
print("Kantine hoş geldiniz!")
for urun, fiyat in urunler.items():
    print(urun + ": " + str(fiyat) + " TL")

toplam = 0
while True:
    secim = input("Ne almak istersiniz? (bitirmek için son) ")
    if secim == "son":
        break
    if secim not in urunler:
        print("Bu ürün kantinde yok.")
        continue
    adet = int(input("Kaç tane? "))
    if adet <= 0:
        print("Adet sıfırdan büyük olmalı.")
        continue
    toplam += urunler[secim] * adet
    print("Şu ana kadar tutar: " + str(toplam) + " TL")

cuzdan = float(input("Cüzdanınızda kaç lira var? "))
if cuzdan >= toplam:
    para_ustu = cuzdan - toplam
    print("Para üstünüz: " + str(para_ustu) + " TL")
else:
    eksik = toplam - cuzdan
    print("Paranız yetmiyor, eksik: " + str(eksik) + " TL")
print("Afiyet olsun!")
