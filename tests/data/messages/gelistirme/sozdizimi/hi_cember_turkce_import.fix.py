import math
# Çemberin çevresi ve alanı
r = float(input("Yarıçap: "))
print("Çevre:", round(2 * math.pi * r, 2))
print("Alan:", round(math.pi * r ** 2, 2))
