def f(x):
    return 2 * x + 3
for x in range(4):
    print("f(", x, ") =", f(x))
print("f(10) =", f(10))
print("f(-1) =", f(-1))
