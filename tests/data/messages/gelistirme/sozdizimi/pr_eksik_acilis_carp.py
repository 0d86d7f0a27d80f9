a = 2
b = 3
c = a + b) * 2
print(c)
