a = 9
b = 2
fark = a b
print(fark)
