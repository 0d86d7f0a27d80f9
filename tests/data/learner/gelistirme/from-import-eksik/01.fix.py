from math import sqrt

print("Dik üçgende hipotenüs hesabı")
a = float(input("Birinci dik kenar: "))
b = float(input("İkinci dik kenar: "))
c = sqrt(a * a + b * b)
print("Hipotenüs:", round(c, 2))
cevre = a + b + c
print("Üçgenin çevresi:", round(cevre, 2))
