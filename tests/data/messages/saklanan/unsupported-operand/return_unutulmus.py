def kare(x):
    sonuc = x * x

deger = kare(4) + 1
print(deger)
