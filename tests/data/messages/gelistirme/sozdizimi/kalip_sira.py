class Nokta:
    __match_args__ = ('x', 'y')
    def __init__(self, x, y):
        self.x, self.y = x, y
match Nokta(1, 2):
    case Nokta(x=1, y):
        print(y)
