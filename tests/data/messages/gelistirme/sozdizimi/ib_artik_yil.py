yil = int(input("Yıl: "))
if (yil % 4 == 0 and yil % 100 != 0) or yil % 400 = 0:
    print(yil, "artık yıldır")
else:
    print(yil, "artık yıl değildir")
