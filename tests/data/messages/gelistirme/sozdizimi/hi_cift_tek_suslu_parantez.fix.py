sayi = int(input("Bir sayı gir: "))
if sayi % 2 == 0:
    print(sayi, "çift sayıdır")
else:
    print(sayi, "tek sayıdır")
