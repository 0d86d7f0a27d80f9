adet = int(input("Kaç sayı gireceksiniz? "))
toplam = 0
for i in range(adet):
    toplam += int(input("Sayı: "))
print("Toplam:", toplam, "Ortalama:", toplam / adet
