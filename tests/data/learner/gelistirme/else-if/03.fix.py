def bilet_fiyati(yas):
    if yas < 7:
        return 0
    elif yas < 18:
        return 40
    elif yas >= 65:
        return 30
    return 80


yaslar = [5, 12, 30, 70]
toplam = 0
for y in yaslar:
    fiyat = bilet_fiyati(y)
    print(y, "yaş için bilet:", fiyat, "TL")
    toplam = toplam + fiyat
print("Aile için toplam:", toplam, "TL")
