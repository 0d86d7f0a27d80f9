km = float(input("Gidilen yol (km): "))
litre = float(input("Yakılan yakıt (L): "))
tuketim = litre / km * 100
print("Yol:", km, "km")
print("Tüketim:", round(tuketim, 1), "L/100 km")
