liste = [3, 1]
sirali = sorted(liste)
print(sirali[0])
