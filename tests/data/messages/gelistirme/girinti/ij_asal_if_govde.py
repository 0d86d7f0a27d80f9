def asal_mi(n):
    if n < 2:
        return False
    for i in range(2, n):
        if n % i == 0:
        return False
    return True

sinir = int(input("Kaça kadar? "))
for sayi in range(sinir + 1):
    if asal_mi(sayi):
        print(sayi, end=" ")
print()
