import math

sayilar = [4, 9, 16, 25, 2]
for sayi in sayilar:
    kok = math.sqrt(sayi)
    if kok == int(kok):
        print(sayi, "tam kare, kökü", int(kok))
    else:
        print(sayi, "tam kare değil, kökü", round(kok, 3))
