def ebob(a, b):
    if b == 0:
        return a
    return ebob(b, a % b)

def ekok(a, b):
    return a * b // ebob(a, b)

x = int(input("Birinci sayı: "))
y = int(input("İkinci sayı: "))
print("EBOB:", ebob(x, y))
print("EKOK:", ekok(x, y))
