liste = [1, 2]
liste.remove(3)
print(liste)
