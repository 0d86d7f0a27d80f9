i = 0
whlie i < 3:
    print(i)
    i += 1
