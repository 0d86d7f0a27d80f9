n = int(input("n: "))
toplam = 0
for i in range(1, n + 1):
    toplam = toplam i * i
print("1'den", n, "e kadar karelerin toplamı:", toplam)
