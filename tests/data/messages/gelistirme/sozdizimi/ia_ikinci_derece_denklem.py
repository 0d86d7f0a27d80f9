a = float(input("a: "))
b = float(input("b: "))
c = float(input("c: "))
delta = b ** 2 - 4 * a * c
if delta < 0:
    print("Reel kök yok")
else:
    x1 = (-b + delta ** 0.5 / (2 * a)
    x2 = (-b - delta ** 0.5) / (2 * a)
    print("Kökler:", x1, x2)
