d = {}
print(d[3])
