for i in range(1:11):
    print(i, 'x 7 =', i * 7)
