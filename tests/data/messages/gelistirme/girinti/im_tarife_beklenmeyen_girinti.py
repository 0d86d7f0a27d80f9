kwh = float(input("Tüketim (kWh): "))
 if kwh <= 150:
    ucret = kwh * 1.5
else:
    ucret = 150 * 1.5 + (kwh - 150) * 2.2
    print("Kademe aşıldı")
print("Ödenecek tutar:", round(ucret, 2), "TL")
