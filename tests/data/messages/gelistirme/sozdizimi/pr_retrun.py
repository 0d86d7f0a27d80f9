def f(x):
    retrun x * 2
print(f(3))
