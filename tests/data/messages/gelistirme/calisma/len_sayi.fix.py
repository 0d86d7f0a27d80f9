sayi = 12345
print(len(str(sayi)))
