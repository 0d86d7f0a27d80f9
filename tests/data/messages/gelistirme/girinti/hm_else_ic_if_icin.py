def siniflandir(x):
    if x > 0:
        if x % 2 == 0:
            print(x, "pozitif çift")
     else:
            # içteki if'in else'i: pozitif ama tek
            print(x, "pozitif tek")
    print("---")

for sayi in [4, 7, -2]:
    siniflandir(sayi)
