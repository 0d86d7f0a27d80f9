for i = 1 to 10:
    print(i * i)
