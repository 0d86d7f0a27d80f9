for i in range(4):
    if i % 2 == 0:
    print(i)
