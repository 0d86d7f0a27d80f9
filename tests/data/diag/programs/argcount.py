def kare(a):
    return a * a

print(kare(1, 2))
