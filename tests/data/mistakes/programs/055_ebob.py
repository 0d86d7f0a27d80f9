def ebob(a, b):
    while b != 0:
        a, b = b, a % b
    return a


def ekok(a, b):
    return a * b // ebob(a, b)


print("EBOB(24, 36) =", ebob(24, 36))
print("EKOK(4, 6) =", ekok(4, 6))
