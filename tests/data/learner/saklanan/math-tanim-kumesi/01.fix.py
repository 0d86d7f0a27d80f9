import math

print("ax² + bx + c = 0 denkleminin kökleri")
a = float(input("a: "))
b = float(input("b: "))
c = float(input("c: "))

delta = b * b - 4 * a * c
if delta < 0:
    print("Denklemin gerçek kökü yok.")
else:
    kok = math.sqrt(delta)
    x1 = (-b + kok) / (2 * a)
    x2 = (-b - kok) / (2 * a)
    print("Kökler:", x1, x2)
