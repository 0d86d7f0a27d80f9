fiyat = float(input("Ürün fiyatı: "))
indirim = fiyat * 25 / 100
print("İndirim:", indirim)
print("Ödenecek:", fiyat - indirim)
print("Teşekkürler")
