fiyatlar = [120, 80, 45]
0 = toplam
for f in fiyatlar:
    toplam = toplam + f
print("Sepet toplamı:", toplam)
