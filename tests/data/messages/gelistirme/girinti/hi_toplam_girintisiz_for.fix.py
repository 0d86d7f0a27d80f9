toplam = 0
for i in range(1, 6):
    toplam += i
print("1'den 5'e toplam:", toplam)
print("Ortalama:", toplam / 5)
