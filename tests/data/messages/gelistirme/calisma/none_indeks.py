liste = [3, 1]
sirali = liste.sort()
print(sirali[0])
