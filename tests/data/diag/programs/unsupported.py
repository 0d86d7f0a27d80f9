x = 5
y = "a"
print(x + y)
