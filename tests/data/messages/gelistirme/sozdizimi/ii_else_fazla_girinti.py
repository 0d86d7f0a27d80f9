for i in range(1, 8):
    if i % 2 == 0:
        print(i, "çift")
        else:
        print(i, "tek")
