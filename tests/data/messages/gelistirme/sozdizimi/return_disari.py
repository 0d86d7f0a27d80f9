sayi = int(input())
if sayi < 0:
    return
print(sayi)
