l = [1, 2, 3]
l.pop()
print(l)
