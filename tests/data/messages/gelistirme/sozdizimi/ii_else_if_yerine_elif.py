for i in range(1, 10):
    if i % 2 == 0:
        print(i, "çift")
    else if i % 3 == 0:
        print(i, "üçün katı")
    else:
        print(i, "tek")
