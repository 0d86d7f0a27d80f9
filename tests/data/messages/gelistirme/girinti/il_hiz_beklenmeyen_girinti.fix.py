yol = float(input("Alınan yol (km): "))
süre = float(input("Geçen süre (saat): "))
hiz = yol / süre
print("Ortalama hız:", hiz, "km/sa")
hiz_ms = hiz * 1000 / 3600
print("Metre/saniye cinsinden:", round(hiz_ms, 2))
