for 1 in range(3):
    print('a')
