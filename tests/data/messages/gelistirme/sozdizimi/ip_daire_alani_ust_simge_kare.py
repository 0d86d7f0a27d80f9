yaricap = float(input("Yarıçap: "))
alan = 3.14 * yaricap²
cevre = 2 * 3.14 * yaricap
print("Dairenin alanı:", alan)
print("Dairenin çevresi:", cevre)
