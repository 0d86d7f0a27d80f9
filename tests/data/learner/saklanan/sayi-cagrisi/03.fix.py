def kok_sayisi(a, b, c):
    delta = b * b - 4 * (a * c)
    if delta > 0:
        return 2
    elif delta == 0:
        return 1
    else:
        return 0


denklemler = [(1, -3, 2), (1, 2, 1), (2, 1, 5)]
for d in denklemler:
    a, b, c = d
    print(a, "x² +", b, "x +", c, "= 0 denkleminin", kok_sayisi(a, b, c), "gerçek kökü var.")
