def mesafe(p1, p2):
    x1, y1 = p1
    x2, y2 = p2
    return ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5

a = (0, 0)
b = (int(input("x: ")), int(input("y: ")))
print("Başlangıca uzaklık:", mesafe(a, b))
