def f(a, b):
    return a - b
print(f(a=5, 3))
