liste = [3, 1, 2]
liste = liste.sort()
liste.append(4)
