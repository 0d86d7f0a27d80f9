y = 1
1 if y else 2 = x
print(y)
