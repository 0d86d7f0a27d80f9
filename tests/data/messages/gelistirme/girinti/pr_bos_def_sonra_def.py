def a():
def b():
    return 2
print(b())
