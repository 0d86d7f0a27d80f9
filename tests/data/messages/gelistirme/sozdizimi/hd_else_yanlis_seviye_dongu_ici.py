for i in range(1, 4):
    if i == 2:
        print(i, "iki")
    print("Sayı:", i)
    else:
        print(i, "iki değil")
