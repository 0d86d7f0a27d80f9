from math import sqrt, pi,
print(sqrt(4), pi)
