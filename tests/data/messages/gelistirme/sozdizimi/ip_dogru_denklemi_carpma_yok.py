def dogru(x):
    y = 3x + 2
    return y

for x in range(5):
    print("x =", x, "için y =", dogru(x))
