import math


class Nokta:
    def __init__(self, x, y):
        self.x = x
        self.y = y

    def uzaklik(self, diger):
        return math.sqrt((self.x - diger.x) ** 2 + (self.y - diger.y) ** 2)


a = Nokta(0, 0)
b = Nokta(3, 4)
print("Uzaklık:", a.uzaklik(b))
