import math


def hipotenus(a, b):
    return math.sqrt(a ** 2 + b ** 2)


print("3-4 üçgeni:", hipotenus(3, 4))
print("5-12 üçgeni:", hipotenus(5, 12))
