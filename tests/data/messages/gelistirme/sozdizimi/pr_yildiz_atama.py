l = [1, 2]
x = *l
print(x)
