kenar = int(input("Küpün kenarı: "))
hacim = kenar ** 3
yuzey = 6 * kenar ** 2
print("Hacim:", hacim)
print("Yüzey alanı:", yuzey)
