from math import sqrt, pi,
r = float(input("Yarıçap: "))
print("Daire alanı:", round(pi * r * r, 2))
print("Yarıçapın karekökü:", round(sqrt(r), 2))
print("Çevre:", round(2 * pi * r, 2))
