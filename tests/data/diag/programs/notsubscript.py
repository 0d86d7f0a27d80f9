sayi = 5
print(sayi[0])
