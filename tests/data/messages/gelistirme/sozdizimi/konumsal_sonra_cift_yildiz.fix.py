def f(a, b):
    return a - b
d = {'b': 5}
print(f(3, **d))
