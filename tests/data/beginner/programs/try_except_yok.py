try:
    sayi = int("a")
print(sayi)
