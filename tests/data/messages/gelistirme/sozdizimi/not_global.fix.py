def f():
    global a
    a = 1
f()
