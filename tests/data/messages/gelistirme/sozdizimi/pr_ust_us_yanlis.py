x = 2
y = x ** 
print(y)
