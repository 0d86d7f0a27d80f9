def f():
    global a
    a: int = 1
f()
