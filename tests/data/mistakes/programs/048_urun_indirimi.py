urunler = {"ayakkabı": 800, "mont": 1500, "şapka": 150}
indirim = 0.25
for urun, fiyat in urunler.items():
    yeni_fiyat = fiyat - fiyat * indirim
    print(urun, ":", fiyat, "->", yeni_fiyat)
