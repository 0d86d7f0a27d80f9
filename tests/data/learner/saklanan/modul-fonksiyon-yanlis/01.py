import math

print("Dik üçgenin hipotenüsünü hesaplayalım.")
a = float(input("Birinci dik kenar: "))
b = float(input("İkinci dik kenar: "))

hipotenus = math.squareroot(a * a + b * b)
cevre = a + b + hipotenus
print("Hipotenüs:", round(hipotenus, 2))
print("Çevre:", round(cevre, 2))
