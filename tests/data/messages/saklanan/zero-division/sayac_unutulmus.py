notlar = [70, 80, 90]
sayac = 0
toplam = 0
for puan in notlar:
    toplam += puan
print("Ortalama:", toplam / sayac)
