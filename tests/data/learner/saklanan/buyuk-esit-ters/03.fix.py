def bilet_fiyatı(yaş):
    if yaş < 7:
        return 0
    elif yaş <= 18:
        return 20
    elif yaş <= 64:
        return 40
    else:
        return 15


yolcular = {"Emre": 5, "Gül": 16, "Hakan": 42, "Nuriye": 70}
toplam = 0
for ad in yolcular:
    fiyat = bilet_fiyatı(yolcular[ad])
    print(ad, "için bilet:", fiyat, "TL")
    toplam += fiyat
print("Toplam:", toplam, "TL")
