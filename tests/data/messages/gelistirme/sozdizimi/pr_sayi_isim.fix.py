sayi1 = 5
print(sayi1)
