toplam = 0
adet = int(input("Kaç sayı gireceksiniz? "))
for i in range(adet):
    sayi = float(input("Sayı: "))
    toplam += sayi
print("Ortalama:", round(toplam / adet, 2)
