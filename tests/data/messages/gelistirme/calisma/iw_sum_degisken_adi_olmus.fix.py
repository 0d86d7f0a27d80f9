fiyatlar = [12, 30, 8, 45]
adet = 0
for f in fiyatlar:
    if f > 10:
        adet += 1
print("10 TL üstü ürün sayısı:", adet)
print("Toplam tutar:", sum(fiyatlar))
