fiyat = float(input("Ürün fiyatı: "))
if fiyat > 100:
    indirim = fiyat * 0.1
    fiyat = fiyat - indirim
    print("İndirim uygulandı:", indirim)
print("Ödenecek tutar:", fiyat)
