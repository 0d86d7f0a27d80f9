a = [1, 2]
b = [(x, x*2) for x in a]
print(b)
