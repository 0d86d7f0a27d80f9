def faktoriyel_tablosu(n):
    from math import factorial
    for i in range(1, n + 1):
        print(i, "! =", factorial(i))


print("Faktöriyel tablosu")
faktoriyel_tablosu(8)
print("Bitti.")
