# Sıcaklık dönüştürücü
f = float(input("Fahrenhayt derece: "))
c = (f - 32) * 5 / 9
print(f, "F =", round(c, 1), "C")
print("Kelvin:", round(c + 273.15, 1))
