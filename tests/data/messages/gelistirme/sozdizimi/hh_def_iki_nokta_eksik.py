def ortalama(a, b, c)
    return (a + b + c) / 3

not1 = int(input("1. not: "))
not2 = int(input("2. not: "))
not3 = int(input("3. not: "))
print("Ortalamanız:", ortalama(not1, not2, not3))
