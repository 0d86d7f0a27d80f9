yaricaplar = [1, 2.5, 4, 10]


def daire_alani(r):
    from math import pi
    return pi * r * r


for r in yaricaplar:
    alan = daire_alani(r)
    print("Yarıçap", r, "için alan:", round(alan, 2))
print("Hesaplanan daire sayısı:", len(yaricaplar))
