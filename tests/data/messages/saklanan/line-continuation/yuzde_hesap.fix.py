def yuzde(sayi, oran):
    return sayi * oran / 100

print(yuzde(200, 15))
