sayi = int(input("Bir sayı girin: "))
if sayi % 2 == 0:
    print(sayi, "çift sayıdır")
else:
    print(sayi, "tek sayıdır")
