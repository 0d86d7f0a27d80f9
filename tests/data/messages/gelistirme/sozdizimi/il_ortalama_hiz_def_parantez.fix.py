def hiz_hesapla(yol, sure):
    return yol / sure

yol = float(input("Yol (metre): "))
sure = float(input("Süre (saniye): "))
hiz = hiz_hesapla(yol, sure)
print("Hız:", hiz, "m/s")
print("Hız:", round(hiz * 3.6, 2), "km/sa")
