sinir = int(input("Kaça kadar? "))
for i in range(1, sinir + 1):
    if i % 3 == 0:
    continue
    print(i)
