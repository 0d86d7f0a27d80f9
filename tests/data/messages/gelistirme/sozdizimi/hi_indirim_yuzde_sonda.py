fiyat = float(input("Ürün fiyatı: "))
indirim = fiyat * 25%
print("İndirim:", indirim)
print("Ödenecek:", fiyat - indirim)
print("Teşekkürler")
