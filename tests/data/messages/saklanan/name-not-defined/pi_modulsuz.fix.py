import math
r = float(input("Yarıçap: "))
alan = math.pi * r * r
print("Alan:", alan)
