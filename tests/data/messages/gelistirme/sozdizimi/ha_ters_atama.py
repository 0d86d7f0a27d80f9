toplam = 0
for i in range(3):
    fiyat = float(input(f"{i + 1}. ürünün fiyatı: "))
    toplam + fiyat = toplam
print("Toplam tutar:", toplam, "TL")
