a, *b = range(400)
print(a)
