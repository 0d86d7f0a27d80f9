sayi = input()
print(round(sayi, 1))
