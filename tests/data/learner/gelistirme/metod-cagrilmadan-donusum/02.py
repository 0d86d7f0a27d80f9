fiyatlar = [" 12.50", "8.75 ", " 20.00 ", "5.25"]
toplam = 0
for f in fiyatlar:
    toplam = toplam + float(f.strip)
print("Ürün sayısı:", len(fiyatlar))
print("Toplam tutar:", toplam, "TL")
ortalama = toplam / len(fiyatlar)
print("Ortalama fiyat:", round(ortalama, 2), "TL")
