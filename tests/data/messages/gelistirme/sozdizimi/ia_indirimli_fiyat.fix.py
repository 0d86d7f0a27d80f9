fiyat = float(input("Ürün fiyatı: "))
indirim = float(input("İndirim yüzdesi: "))
son_fiyat = fiyat * (100 - indirim) / 100
print("İndirimli fiyat:", son_fiyat)
print("Kazancınız:", fiyat - son_fiyat)
