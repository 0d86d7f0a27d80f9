x = 4
if x > 1:
    if x > 2:
        print('a')
    print('b')
