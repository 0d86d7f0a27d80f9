n = int(input("Kaça kadar? "))
toplam = 0
for i in range(1, n + 1);
    toplam += i
print("1'den", n, "sayısına kadar toplam:", toplam)
