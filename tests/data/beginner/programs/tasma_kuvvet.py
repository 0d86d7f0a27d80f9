sayi = 2.0
print(sayi ** 5000)
