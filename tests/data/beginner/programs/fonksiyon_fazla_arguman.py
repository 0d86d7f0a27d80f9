def kare(sayi):
    return sayi * sayi

print(kare(3, 4))
