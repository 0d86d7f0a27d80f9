def f():
    x = 1
        return x
print(f())
