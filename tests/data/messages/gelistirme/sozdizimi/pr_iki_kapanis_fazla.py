a = 2
print(a))
print(a * 2))
