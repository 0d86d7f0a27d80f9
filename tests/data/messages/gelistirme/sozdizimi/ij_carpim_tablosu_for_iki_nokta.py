def carpim_tablosu(sayi, kadar=10):
    for i in range(1, kadar + 1)
        print(sayi, "x", i, "=", sayi * i)

n = int(input("Hangi sayının tablosu? "))
carpim_tablosu(n, kadar=5)
