urunler = [{"isim": "kalem", "fiyat": 5}, {"isim": "silgi", "fiyat": 3}]
toplam = 0
for urun in urunler:
    print(f"{urun['isim']}: {urun['fiyat']} TL")
    toplam += urun["fiyat"]
print("Toplam:", toplam)
