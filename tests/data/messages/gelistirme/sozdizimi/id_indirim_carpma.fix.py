fiyat = float(input("Ürün fiyatı: "))
indirim = int(input("İndirim yüzdesi: "))
son_fiyat = fiyat - fiyat * indirim / 100
print("İndirimli fiyat:", son_fiyat)
print("Kazancınız:", fiyat - son_fiyat)
