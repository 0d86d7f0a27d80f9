def kare(x):
    y = x * x
    return y
print(kare(4))
