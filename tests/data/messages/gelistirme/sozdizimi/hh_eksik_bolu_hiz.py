yol = float(input("Yol (km): "))
zaman = float(input("Süre (saat): "))
hız = yol zaman
print("Ortalama hız:", round(hız, 2), "km/saat")
print("Dakikada:", round(yol / (zaman * 60), 3), "km")
