toplam = 0
adet = int(input("Kaç sayı gireceksin? "))
for i in range(adet):
    toplam += int(input("Sayı: "))
ortalama = toplam \ adet
print("Ortalama:", ortalama)
