a, b = 5, 5
print(a, b)
