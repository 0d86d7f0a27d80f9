def faktoriyel(n):
    return n * faktoriyel(n - 1)

print(faktoriyel(5))
