fiyatlar = [12.5, 30, 7.25]
toplam = 0
for fiyat in fiyatlar:
    toplam += fiyat
kdv = toplam * 0.20
print(f"Ara toplam: {toplam} TL")
print(f"KDV: {kdv} TL")
