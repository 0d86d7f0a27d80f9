n = int(input("Kaça kadar toplansın? "))
toplam = 0
for i in range(1, n + 1):
    toplam = toplam + i
print("Toplam:", toplam)
