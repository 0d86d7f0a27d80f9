sayi = int(input())
if sayi > 3:
    break
print(sayi)
