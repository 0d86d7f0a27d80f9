sayi = int(input("Bir sayı: "))
if sayi % 2 = 0:
    print(sayi, "çift sayıdır")
else:
    print(sayi, "tek sayıdır")
