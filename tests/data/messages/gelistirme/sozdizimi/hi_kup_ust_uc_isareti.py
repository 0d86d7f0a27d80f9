kenar = int(input("Küpün kenarı: "))
hacim = kenar³
yuzey = 6 * kenar ** 2
print("Hacim:", hacim)
print("Yüzey alanı:", yuzey)
