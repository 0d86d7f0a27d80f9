liste = [1 2 3]
print(sum(liste))
