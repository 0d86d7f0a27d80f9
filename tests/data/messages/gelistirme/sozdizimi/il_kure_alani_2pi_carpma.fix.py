pi = 3.14
r = float(input("Kürenin yarıçapı: "))
hacim = 4 / 3 * pi * r ** 3
alan = 4 * pi * r ** 2
print("Kürenin hacmi:", round(hacim, 2))
print("Kürenin yüzey alanı:", round(alan, 2))
