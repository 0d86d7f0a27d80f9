def kare(x):
    return x * x
kare(3) = sonuc
print(sonuc)
