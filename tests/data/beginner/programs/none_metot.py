liste = [3, 1, 2]
sirali = liste.sort()
print(sirali.reverse())
