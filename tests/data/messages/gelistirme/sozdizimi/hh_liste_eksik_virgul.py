notlar = [85, 90 72, 64, 100]
toplam = 0
for n in notlar:
    toplam += n
print("Not sayısı:", len(notlar))
print("Ortalama:", toplam / len(notlar))
