if (x := 5) > 3:
    print('a')
