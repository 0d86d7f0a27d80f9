a = 3
print(a * (2 + 1))
