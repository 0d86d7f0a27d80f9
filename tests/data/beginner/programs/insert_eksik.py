liste = [1, 2, 3]
liste.insert(0)
