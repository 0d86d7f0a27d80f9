# Döngü alıştırmaları
# Sayı tahmin oyunu
import random

gizli_sayi = random.randint(1, 100)
tahmin_sayisi = 0
while True:
    tahmin = int(input("Tahmininiz: "))
    tahmin_sayisi += 1
    if tahmin < gizli_sayi:
        print("Daha büyük bir sayı söyleyin.")
    elif tahmin > gizli_sayi:
        print("Daha küçük bir sayı söyleyin.")
    else:
        print("Bildiniz!", tahmin_sayisi, "denemede buldunuz.")
        break

# Asal sayı kontrolü
sayi = int(input("Bir sayı girin: "))
asal_mi = True
if sayi < 2:
    asal_mi = False
for bolen in range(2, sayi):
    if sayi % bolen == 0:
        asal_mi = False
        break
if asal_mi:
    print(sayi, "asal sayıdır.")
else:
    print(sayi, "asal sayı değildir.")

# 1-50 arası asal sayılar
for aday in range(2, 51):
    for bolen in range(2, aday):
        if aday % bolen == 0:
            break
    else:
        print(aday, end=" ")
print("")

# Fibonacci dizisi
adet = int(input("Kaç terim? "))
onceki = 0
simdiki = 1
for i in range(adet):
    print(onceki, end=" ")
    onceki, simdiki = simdiki, onceki + simdiki
print(" ")

# Basamak sayısı
sayi = int(input("Bir sayı: "))
basamak = 0
gecici = abs(sayi)
while gecici > 0:
    gecici = gecici // 10
    basamak += 1
print("Basamak sayısı:", basamak)

# Not ortalaması döngüyle
ogrenci_sayisi = int(input("Kaç öğrenci var? "))
toplam_not = 0
for i in range(ogrenci_sayisi):
    notu = float(input(f"{i + 1}. öğrencinin notu: "))
    toplam_not += notu
if ogrenci_sayisi > 0:
    print("Sınıf ortalaması:", toplam_not / ogrenci_sayisi)

# Şifre deneme hakkı
dogru_sifre = "python"
hak = 3
while hak > 0:
    deneme = input("Şifre: ")
    if deneme == dogru_sifre:
        print("Hoş geldiniz!")
        break
    hak -= 1
    print("Yanlış şifre. Kalan hak:", hak)
if hak == 0:
    print("Hesabınız kilitlendi.")

# Sayıların toplamı, 0 girilince dur
toplam = 0
while True:
    deger = int(input("Sayı (bitirmek için 0): "))
    if deger == 0:
        break
    toplam += deger
print("Toplam:", toplam)
