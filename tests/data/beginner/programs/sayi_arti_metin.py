elma = 5
armut = "3"
print(elma + armut)
