pi = 3.14
r = float(input("Dairenin yarıçapı: "))
cevre = 2 * pi * r
alan = pi * r * r
print("Çevre:", cevre)
print("Alan:", alan)
