def indirimli_fiyat(fiyat, oran):
    yuzde1 = fiyat / 100
    return fiyat - yuzde1 * oran


urunler = {"Mont": 1200, "Bot": 850, "Atkı": 150}
for ad in urunler:
    yeni = indirimli_fiyat(urunler[ad], 25)
    print(ad, ":", urunler[ad], "TL yerine", yeni, "TL")
