sayilar = [1, 2]
    for s in sayilar:
        print(s)
