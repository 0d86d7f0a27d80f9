def f(x):
    return x * 2
print(f(3))
