def en_buyuk(a, b, c):
    buyuk = a
    if b > buyuk:
        buyuk = b
    if c > buyuk:
        buyuk = c
    return buyuk

x = int(input("1. sayı: "))
y = int(input("2. sayı: "))
z = int(input("3. sayı: "))
print("En büyük sayı:", en_buyuk(x, y, z))
