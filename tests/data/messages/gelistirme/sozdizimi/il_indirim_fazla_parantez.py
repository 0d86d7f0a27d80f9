fiyat = float(input("Ürün fiyatı: "))
yuzde = float(input("İndirim oranı (%): "))
indirim_tutari = round(fiyat * yuzde / 100, 2))
son_fiyat = fiyat - indirim_tutari
print("İndirim:", indirim_tutari, "TL")
print("Ödenecek:", son_fiyat, "TL")
