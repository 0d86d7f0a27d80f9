def a():
    pass
def b():
    return 2
print(b())
