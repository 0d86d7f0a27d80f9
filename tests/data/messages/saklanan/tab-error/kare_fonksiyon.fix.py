def kare(x):
    sonuc = x * x
    return sonuc

print(kare(5))
