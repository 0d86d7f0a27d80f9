class Nokta:
    def __init__(self, x=0, y=0):
        self.x = x
        self.y = y
p = Nokta(x=3, y=4)
print(p.x, p.y)
