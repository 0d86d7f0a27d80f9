fiyatlar = [12, 30, 8, 45]
sum = 0
for f in fiyatlar:
    if f > 10:
        sum += 1
print("10 TL üstü ürün sayısı:", sum)
print("Toplam tutar:", sum(fiyatlar))
