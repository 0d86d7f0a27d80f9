sayi = int(input("Bir sayı girin: "))
if sayi < 2:
    print(sayi, "asal değil")
else:
    for bolen in range(2, sayi):
        if sayi % bolen == 0:
            print(sayi, "asal değil,", bolen, "ile bölünüyor")
            break
    else
        print(sayi, "asal sayıdır")
