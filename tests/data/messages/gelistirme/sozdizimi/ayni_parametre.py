def alan(x, x):
    return x * x
print(alan(2, 3))
