sayi = int(input())
if sayi > 3:
    pass
print(sayi)
