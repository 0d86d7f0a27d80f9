def çarp(a, b):
    return a * b

x = int(input("x: "))
y = int(input("y: "))
print("Çarpım:", çarp(x, y))
