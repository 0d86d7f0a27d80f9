sayi = input()
print(round(float(sayi), 1))
