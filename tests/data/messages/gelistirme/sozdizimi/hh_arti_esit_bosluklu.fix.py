fiyatlar = [12.5, 30, 7.25]
toplam = 0
for fiyat in fiyatlar:
    toplam += fiyat
print("Sepet toplamı:", toplam, "TL")
