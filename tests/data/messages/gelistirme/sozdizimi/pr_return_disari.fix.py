sayi = 5
if sayi > 3:
    print(sayi)
