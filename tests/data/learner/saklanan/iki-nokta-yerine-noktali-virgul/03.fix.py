print("Artık yıl bulucu")
yil = int(input("Bir yıl girin: "))

if yil % 400 == 0:
    artik = True
elif yil % 100 == 0:
    artik = False
elif yil % 4 == 0:
    artik = True
else:
    artik = False

if artik:
    print(yil, "artık yıldır, şubat 29 gün çeker.")
else:
    print(yil, "artık yıl değildir.")
