liste = [1, 2]
if 3 in liste:
    liste.remove(3)
print(liste)
