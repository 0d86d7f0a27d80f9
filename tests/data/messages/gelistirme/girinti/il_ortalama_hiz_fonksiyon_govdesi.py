def ortalama_hiz(yol, sure):
return yol / sure

yol = float(input("Yol (km): "))
sure = float(input("Süre (saat): "))
print("Ortalama hız:", round(ortalama_hiz(yol, sure), 2), "km/sa")
