def indirim_uygula(fiyat, yuzde):
    indirimli = fiyat * (100 - yuzde) / 100
    return indirimli


urunler = {"Tişört": 250, "Pantolon": 600, "Ayakkabı": 1200}
for urun in urunler:
    eski = urunler[urun]
    yeni = indirim_uygula(eski, 25)
    print(urun, ":", eski, "TL yerine", yeni, "TL")
