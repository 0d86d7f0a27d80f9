pi = 3.14
yaricap = float(input("Dairenin yarıçapı: "))
alan = pi * yaricap * yaricap
cevre = 2 * pi * yaricap
print("Alan:", alan)
print("Çevre:", cevre)
