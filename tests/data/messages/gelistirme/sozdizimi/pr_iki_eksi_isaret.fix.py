x = 10 - 3
y = 5 - 1
print(x, y)
