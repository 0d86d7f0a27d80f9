a, b = 1, 2
a += 1
print(a, b)
