liste = [1, 2, 3)
