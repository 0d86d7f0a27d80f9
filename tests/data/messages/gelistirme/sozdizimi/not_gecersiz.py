def f():
    return 1
f(): int
print(f())
