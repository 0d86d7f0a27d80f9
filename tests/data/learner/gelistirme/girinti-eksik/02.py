def kdv_ekle(fiyat):
kdv = fiyat * 0.20
return fiyat + kdv


fiyat = float(input("Ürünün KDV'siz fiyatı: "))
son_fiyat = kdv_ekle(fiyat)
print("KDV dahil fiyat:", round(son_fiyat, 2), "TL")
print("Ödenen KDV:", round(son_fiyat - fiyat, 2), "TL")
