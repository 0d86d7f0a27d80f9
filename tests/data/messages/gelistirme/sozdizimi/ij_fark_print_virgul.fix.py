def fark(a, b):
    if a > b:
        return a - b
    return b - a

x = int(input("x = "))
y = int(input("y = "))
print("İki sayı arasındaki fark:", fark(x, y))
