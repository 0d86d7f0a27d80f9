n = int(input("n: "))
carpim = 1
for i in range(1, n + 1):
    carpim *= i
print(n, "faktöriyel:", carpim)
