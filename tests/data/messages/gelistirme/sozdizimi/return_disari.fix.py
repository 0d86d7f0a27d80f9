sayi = int(input())
if sayi < 0:
    exit()
print(sayi)
