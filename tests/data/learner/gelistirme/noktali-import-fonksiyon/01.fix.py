import math

print("Dik üçgende hipotenüs hesabı")
a = float(input("Birinci dik kenar: "))
b = float(input("İkinci dik kenar: "))
c = math.sqrt(a * a + b * b)
print("Hipotenüs:", round(c, 2))
çevre = a + b + c
print("Çevre:", round(çevre, 2))
