def tablo(n):
    print(n, "çarpım tablosu:")
    for i in range(1, 6):
        print(n, "x", i, "=", n * i)
tablo(7)
