fiyatlar = [35, 120, 18, 64]
toplam = 0
for fiyat in fiyatlar:
    toplam = toplam + fiyat
print("Sepette", len(fiyatlar), "ürün var.")
print("Toplam tutar:", toplam, "TL")
if toplam > 200:
    print("200 TL üzeri alışverişe %10 indirim!")
    print("İndirimli tutar:", toplam * 0.9, "TL")
