def carpim_tablosu(sayi):
    for i in range(1, 11):
        print(sayi, "x", i, "=", sayi * i)

carpim_tablosu(3)
