fiyatlar = [120, 45.5, 300, 80
toplam = sum(fiyatlar)
ortalama = toplam / len(fiyatlar)
print("Toplam tutar:", toplam, "TL")
print("Ortalama fiyat:", round(ortalama, 2), "TL")
