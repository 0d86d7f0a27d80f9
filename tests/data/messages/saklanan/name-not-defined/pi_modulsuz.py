import math
r = float(input("Yarıçap: "))
alan = pi * r * r
print("Alan:", alan)
