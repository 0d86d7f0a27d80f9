def indirimli_fiyat(fiyat, oran):
    1yuzde = fiyat / 100
    return fiyat - 1yuzde * oran


urunler = {"Mont": 1200, "Bot": 850, "Atkı": 150}
for ad in urunler:
    yeni = indirimli_fiyat(urunler[ad], 25)
    print(ad, ":", urunler[ad], "TL yerine", yeni, "TL")
