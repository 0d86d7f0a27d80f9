x = 3
y = 2*x + 1
print(y)
