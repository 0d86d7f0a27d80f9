x = int(input("x: "))
f = x ** 2 - 4 * x + 4
print("f(x) =", f)
if f == 0:
    print("x bir kök")
