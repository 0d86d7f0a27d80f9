d = {'a': 1, 'b': 2}
for k in list(d):
    d['c' + k] = 0
print(d)
