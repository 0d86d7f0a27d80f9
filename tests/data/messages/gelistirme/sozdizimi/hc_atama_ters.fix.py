fiyatlar = [120, 80, 45]
toplam = 0
for f in fiyatlar:
    toplam = toplam + f
print("Sepet toplamı:", toplam)
