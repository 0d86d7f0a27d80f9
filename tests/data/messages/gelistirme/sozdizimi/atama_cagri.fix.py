def kare(x):
    return x * x
sonuc = kare(3)
print(sonuc)
