for i in range(2)
    if i > 0
        print(i)
