l = [1, 2, 3]
del l.pop()
print(l)
