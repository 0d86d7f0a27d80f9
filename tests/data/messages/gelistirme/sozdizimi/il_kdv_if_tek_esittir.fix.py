fiyat = float(input("Ürün fiyatı (TL): "))
kategori = input("Kategori (gida/diger): ")
if kategori == "gida":
    kdv_orani = 1
else:
    kdv_orani = 20
kdv = fiyat * kdv_orani / 100
print("KDV tutarı:", kdv)
print("KDV dahil fiyat:", fiyat + kdv)
