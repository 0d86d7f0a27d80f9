sayilar = [3, 7, 2, 9, 5
toplam = 0
for s in sayilar:
    toplam += s
print("Ortalama:", toplam / len(sayilar))
