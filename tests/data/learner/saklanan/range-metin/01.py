n = input("Kaç sayı gireceksiniz? ")
toplam = 0
cift_sayisi = 0

for i in range(n):
    sayi = int(input("Sayı: "))
    toplam = toplam + sayi
    if sayi % 2 == 0:
        cift_sayisi = cift_sayisi + 1

print("Toplam:", toplam)
print("Çift sayıların adedi:", cift_sayisi)
