def ortalama(not1, not2=0, not3):
    return (not1 + not2 + not3) / 3

a = int(input("1. not: "))
b = int(input("2. not: "))
c = int(input("3. not: "))
print("Ortalama:", round(ortalama(a, b, c), 2))
