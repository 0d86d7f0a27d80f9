x = 3
x + 1 = y
print(y)
