notlar = [70, 85, 90, 60, 45]
toplam = 0
for n in notlar:
    toplam += n
print("Not sayısı:", len(notlar))
print("Ortalama:", toplam / len(notlar))
