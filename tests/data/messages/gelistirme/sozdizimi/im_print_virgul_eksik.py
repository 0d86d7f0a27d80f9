fiyat = float(input("Ürün fiyatı: "))
if fiyat > 1000:
    indirim = fiyat * 0.2
elif fiyat > 500:
    indirim = fiyat * 0.1
else:
    indirim = 0
print("İndirim tutarı:" indirim)
print("Ödenecek:", fiyat - indirim)
