def f(a, b):
    return a - b
d = {'b': 5}
print(f(**d, 3))
