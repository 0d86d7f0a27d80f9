y = 1
x = 1 if y else 2
print(y)
