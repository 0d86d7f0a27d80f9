liste = [1, 2]
liste.pop()
print(liste)
