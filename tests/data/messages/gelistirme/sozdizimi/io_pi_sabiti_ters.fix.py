pi = 3.14
r = float(input("Dairenin yarıçapı: "))
alan = pi * r * r
cevre = 2 * pi * r
print("Alan:", alan)
print("Çevre:", cevre)
