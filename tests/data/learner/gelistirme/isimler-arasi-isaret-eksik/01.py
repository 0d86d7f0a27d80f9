fiyatlar = [12.5, 30, 7.25, 18]
toplam = 0
for fiyat in fiyatlar:
    toplam = toplam fiyat
print("Ürün sayısı:", len(fiyatlar))
print("Toplam tutar:", toplam, "TL")
ortalama = toplam / len(fiyatlar)
print("Ortalama fiyat:", ortalama, "TL")
