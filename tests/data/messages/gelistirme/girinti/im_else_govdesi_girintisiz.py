sayi = int(input("Bir yıl girin: "))
if (sayi % 4 == 0 and sayi % 100 != 0) or sayi % 400 == 0:
    print(sayi, "artık yıldır")
    print("Şubat 29 gün çeker")
else:
print(sayi, "artık yıl değildir")
print("Şubat 28 gün çeker")
