a = 1
b = 2
l = [a, b]
print(l)
