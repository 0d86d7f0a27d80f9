a = 7
b = 2
print(round(a / b, 2)
