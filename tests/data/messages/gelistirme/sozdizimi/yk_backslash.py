a = 10
b = 2
print(a \ b)
