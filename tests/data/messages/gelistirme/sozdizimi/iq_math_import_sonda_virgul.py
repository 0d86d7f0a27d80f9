from math import sqrt, pi,
yaricap = float(input("Yarıçap: "))
alan = pi * yaricap ** 2
print("Alan:", round(alan, 2))
print("Alanın karekökü:", round(sqrt(alan), 2))
