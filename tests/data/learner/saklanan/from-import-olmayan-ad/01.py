from math import PI


def daire_alani(r):
    return PI * r * r


print("Yarıçapı 1'den 5'e kadar olan dairelerin alanları:")
for r in range(1, 6):
    print("r =", r, "-> alan =", round(daire_alani(r), 2))
