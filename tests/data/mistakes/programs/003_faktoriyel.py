def faktoriyel(n):
    if n <= 1:
        return 1
    return n * faktoriyel(n - 1)


for sayi in range(1, 7):
    print(sayi, "! =", faktoriyel(sayi))
