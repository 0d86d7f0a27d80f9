# Doğru denklemi y = 3x + 2
x = int(input("x: "))
y = 3 * x + 2
print("y =", y)
print("x + 1 için y =", y + 3)
