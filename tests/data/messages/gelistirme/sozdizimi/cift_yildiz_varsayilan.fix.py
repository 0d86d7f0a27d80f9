def f(**secenek):
    return secenek
print(f(a=1))
