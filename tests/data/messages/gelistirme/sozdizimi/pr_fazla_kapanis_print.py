a = 4
b = 6
print(a + b) * 2)
