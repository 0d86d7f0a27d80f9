fiyat = float(input("Ürün fiyatı: "))
kdv_orani = 0.08
kdv = fiyat * kdv_orani
print("KDV tutarı:", kdv)
