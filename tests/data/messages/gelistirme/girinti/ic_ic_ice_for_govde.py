n = int(input("Çarpım tablosu kaça kadar? "))
for i in range(1, n + 1):
    for j in range(1, n + 1):
    print(i, "x", j, "=", i * j)
print("Tablo bitti")
