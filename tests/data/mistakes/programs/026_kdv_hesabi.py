# girdi: 250
fiyat = float(input("Ürün fiyatı: "))
kdv_orani = 0.20
kdv = fiyat * kdv_orani
toplam = fiyat + kdv
print("KDV:", kdv)
print("KDV dahil fiyat:", toplam)
