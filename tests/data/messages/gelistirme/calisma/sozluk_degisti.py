d = {'a': 1, 'b': 2}
for k in d:
    d['c' + k] = 0
print(d)
