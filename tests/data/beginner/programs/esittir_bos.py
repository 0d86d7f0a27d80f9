sayi =
print(sayi)
