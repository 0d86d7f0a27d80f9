x = 10 / 2
print(x)
