import math

# girdi: 5
yaricap = float(input("Yarıçap: "))
alan = math.pi * yaricap ** 2
cevre = 2 * math.pi * yaricap
print("Alan:", round(alan, 2))
print("Çevre:", round(cevre, 2))
