def topla(a, b):
    return a + b

print(topLa(1, 2))
