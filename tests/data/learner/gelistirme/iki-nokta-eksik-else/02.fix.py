def artik_yil_mi(yil):
    if yil % 400 == 0:
        return True
    elif yil % 100 == 0:
        return False
    elif yil % 4 == 0:
        return True
    else:
        return False


yillar = [1900, 2000, 2023, 2024]
for yil in yillar:
    if artik_yil_mi(yil):
        print(yil, "artık yıldır.")
    else:
        print(yil, "artık yıl değildir.")
