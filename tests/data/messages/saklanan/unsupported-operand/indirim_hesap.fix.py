fiyat = float(input("Fiyat: "))
indirim = float(input("İndirim miktarı: "))
son_fiyat = fiyat - indirim
print("Ödenecek:", son_fiyat)
