fiyatlar = [25, 40, 15]
toplam = 0
for fiyat in fiyatlar:
    toplam += fiyat
print(‘Toplam tutar:’, toplam, ‘TL’)
