def artik_mi(yil):
    if yil % 400 == 0:
        return True
    if yil % 100 == 0:
        return False
    return yil % 4 == 0


for yil in [1900, 2000, 2023, 2024]:
    if artik_mi(yil):
        print(yil, "artık yıl")
    else:
        print(yil, "artık yıl değil")
