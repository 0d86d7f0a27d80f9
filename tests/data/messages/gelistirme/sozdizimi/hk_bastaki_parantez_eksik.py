not1 = int(input("1. not: "))
not2 = int(input("2. not: "))
not3 = int(input("3. not: "))
ortalama = not1 + not2 + not3) / 3
print("Ortalama:", round(ortalama, 2))
