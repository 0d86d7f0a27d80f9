sayi = int(input())
if sayi > 3:
    continue
print(sayi)
