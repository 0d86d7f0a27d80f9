x, y = 5
print(x, y)
