import math
print(math.karekok(25))
