3.14 = pi
r = float(input("Dairenin yarıçapı: "))
alan = pi * r * r
cevre = 2 * pi * r
print("Alan:", alan)
print("Çevre:", cevre)
