# Doğru denklemi: y = 2x + 3
x = int(input("x değeri: "))
y = 2 * x + 3
print("x =", x, "için y =", y)
print("Eğim: 2")
