fiyat = float(input("Ürün fiyatı: "))
adet = int(input("Adet: "))
toplam = fiyat * adet
print("Ara toplam:", toplam "TL")
kdv = toplam * 0.20
print("KDV:", kdv, "TL")
print("Genel toplam:", toplam + kdv, "TL")
