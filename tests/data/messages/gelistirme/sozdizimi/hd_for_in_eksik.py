toplam = 0
for sayı range(1, 6):
    toplam += sayı
print("Toplam:", toplam)
print("Ortalama:", toplam / 5)
