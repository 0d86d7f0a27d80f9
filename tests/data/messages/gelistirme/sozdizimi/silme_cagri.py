liste = [1, 2]
del liste.pop()
print(liste)
