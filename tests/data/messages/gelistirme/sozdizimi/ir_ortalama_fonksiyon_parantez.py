def ortalama((a, b, c)):
    return (a + b + c) / 3

n1 = int(input("1. not: "))
n2 = int(input("2. not: "))
n3 = int(input("3. not: "))
print("Ortalamanız:", ortalama(n1, n2, n3))
