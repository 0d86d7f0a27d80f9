class Sayaç:
    def __init__(self):
        self.değer = 0

    def artır(self):
        self.değer += 1

s = Sayaç()
for i in range(3):
    s.artır()
print("Değer:", s.değer)
