import math as
print(math.pi)
