toplam = 0
for i in range(3):
    fiyat = float(input(f"{i + 1}. ürünün fiyatı: "))
    toplam = toplam + fiyat
print("Toplam tutar:", toplam, "TL")
