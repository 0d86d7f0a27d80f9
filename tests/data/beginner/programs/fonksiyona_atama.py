def kare(x):
    return x * x
kare(3) = 9
