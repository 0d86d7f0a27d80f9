def f():
    return 1
x: int
print(f())
