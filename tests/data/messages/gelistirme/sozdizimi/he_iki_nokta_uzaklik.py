x1 = float(input("x1: "))
y1 = float(input("y1: "))
x2 = float(input("x2: "))
y2 = float(input("y2: "))
mesafe = ((x2 - x1) ** 2 + (y2 - y1 ** 2) ** 0.5
print("İki nokta arası uzaklık:", mesafe)
