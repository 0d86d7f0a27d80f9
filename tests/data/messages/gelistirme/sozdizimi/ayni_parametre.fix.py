def alan(x, y):
    return x * y
print(alan(2, 3))
