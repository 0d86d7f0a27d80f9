def f(a, b):
    return a - b
d = {'b': 5}
l = [1]
print(f(*l, **d))
