class Nokta:
def __init__(self, x, y):
    self.x = x
    self.y = y

def yazdir(self):
    print("Nokta: (", self.x, ",", self.y, ")")

p = Nokta(int(input("x: ")), int(input("y: ")))
p.yazdir()
