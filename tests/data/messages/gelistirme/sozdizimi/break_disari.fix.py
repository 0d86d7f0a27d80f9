sayi = int(input())
while sayi > 3:
    break
print(sayi)
