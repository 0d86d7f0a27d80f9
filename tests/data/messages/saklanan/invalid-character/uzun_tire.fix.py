def fark(a, b):
    return a - b

print("Fark:", fark(10, 4))
