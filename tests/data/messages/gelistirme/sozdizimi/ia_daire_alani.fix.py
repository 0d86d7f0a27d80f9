yaricap = float(input("Dairenin yarıçapı: "))
pi = 3.14
alan = pi * yaricap ** 2
cevre = 2 * pi * yaricap
print("Alan:", round(alan, 2))
print("Çevre:", round(cevre, 2))
