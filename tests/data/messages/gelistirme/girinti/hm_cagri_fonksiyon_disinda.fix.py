def asal_mi(n):
    if n < 2:
        return False
    for d in range(2, n):
        if n % d == 0:
            return False
    return True

print(asal_mi(7))
for s in range(10, 16):
    print(s, asal_mi(s))
