n = int(input("n: "))
toplam = 0
for i in range(1, n + 1):
    kup = i ** 3
     toplam += kup
print("Küplerin toplamı:", toplam)
