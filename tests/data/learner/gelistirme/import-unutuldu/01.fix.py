import math

print("Dik üçgenin hipotenüsünü bulalım.")
a = float(input("Birinci dik kenar: "))
b = float(input("İkinci dik kenar: "))

hipotenus = math.sqrt(a * a + b * b)
print("Hipotenüs:", round(hipotenus, 3))

cevre = a + b + hipotenus
print("Üçgenin çevresi:", round(cevre, 3))
