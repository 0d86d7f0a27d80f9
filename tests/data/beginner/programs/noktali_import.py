import math.sqrt
print(math.sqrt(16))
