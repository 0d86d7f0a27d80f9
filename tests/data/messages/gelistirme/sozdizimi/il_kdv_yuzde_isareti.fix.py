fiyat = float(input("Ürünün fiyatı (TL): "))
kdv = fiyat * 20 / 100
toplam = fiyat + kdv
print("KDV:", kdv, "TL")
print("Toplam:", toplam, "TL")
