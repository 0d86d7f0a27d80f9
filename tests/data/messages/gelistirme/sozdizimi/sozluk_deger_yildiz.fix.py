a = [1, 2]
d = {'x': a}
print(d)
