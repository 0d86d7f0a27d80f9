r = float(input("Kürenin yarıçapı: "))
pi = 3.14
hacim = 4 / 3 * pi * r * * 3
print("Hacim:", round(hacim, 2))
print("Yüzey alanı:", round(4 * pi * r ** 2, 2))
