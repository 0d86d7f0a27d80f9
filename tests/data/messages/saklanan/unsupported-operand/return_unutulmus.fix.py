def kare(x):
    return x * x

deger = kare(4) + 1
print(deger)
