def kare(x):
    return x * x
print(kare(3))
