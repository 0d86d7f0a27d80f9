def topla(a, b):
    return a + b


def carp(a, b):
    return a * b


x = 6
y = 9
sonuc = topla(x, y)
print(x, "+", y, "=", sonuc)
print(x, "x", y, "=", carp(x, y))
