mesafe = float(input("Gidilen mesafe (km): "))
yakit = float(input("Harcanan yakıt (litre): ")
litre_fiyati = 42.5
tuketim = yakit / mesafe * 100
maliyet = yakit * litre_fiyati
print("100 km'de tüketim:", round(tuketim, 2), "litre")
print("Yakıt maliyeti:", round(maliyet, 2), "TL")
