for i in range(1, 4):
    if i == 2:
        print(i, "iki")
    else:
        print(i, "iki değil")
    print("Sayı:", i)
