urunler = {"kalem": 15, "silgi": 8, "cetvel": 20}
toplam = 0
for urun, fiyat in urunler.items():
    print(f"{urun}: {fiyat} TL")
	toplam += fiyat
print("Toplam:", toplam, "TL")
