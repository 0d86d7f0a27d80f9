liste = [1, 2, 3]
print(liste[0])
