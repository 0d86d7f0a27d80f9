sayi = 7
bolen = 0
print(sayi % bolen)
