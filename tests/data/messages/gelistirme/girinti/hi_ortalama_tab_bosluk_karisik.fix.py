sayilar = [4, 7, 2, 9, 5]
toplam = 0
adet = 0
for s in sayilar:
        toplam += s
        adet += 1
print("Ortalama:", toplam / adet)
