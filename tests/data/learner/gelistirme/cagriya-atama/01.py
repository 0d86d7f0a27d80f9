def topla(a, b):
    return a + b


def carp(a, b):
    return a * b


x = 6
y = 9
topla(x, y) = sonuc
print(x, "+", y, "=", sonuc)
print(x, "x", y, "=", carp(x, y))
