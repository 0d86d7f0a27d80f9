def carp(a,, b):
    return a * b

for i in range(1, 4):
    print(i, "x 5 =", carp(i, 5))
