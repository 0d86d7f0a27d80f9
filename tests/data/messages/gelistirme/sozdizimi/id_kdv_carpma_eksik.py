fiyat = float(input("Ürünün fiyatı: "))
kdv = fiyat 0.18
toplam = fiyat + kdv
print("KDV tutarı:", kdv)
print("KDV dahil fiyat:", toplam)
