def kare(x):
    return x * x


def kup(x):
    return x * kare(x)


for sayi in range(1, 6):
    print(sayi, kare(sayi), kup(sayi))
