# girdi: 450 | 6.5 | 42.3
yol = float(input("Yol (km): "))
tuketim = float(input("100 km'de yakıt (L): "))
fiyat = float(input("Litre fiyatı: "))
litre = yol * tuketim / 100
maliyet = litre * fiyat
print("Gereken yakıt:", round(litre, 2), "L")
print("Maliyet:", round(maliyet, 2), "TL")
