if (5 := 5) > 3:
    print('a')
