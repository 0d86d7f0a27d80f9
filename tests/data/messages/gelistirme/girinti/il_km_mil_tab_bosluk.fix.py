km = float(input("Mesafe (km): "))
if km >= 0:
    mil = km * 0.621371
    print("Mil:", round(mil, 2))
else:
    print("Mesafe negatif olamaz")
