n = int(input("Kaça kadar? "))
toplam = 0
for i in range(1, n + 1):
    kare = i * i
    toplam += kare
print("Karelerin toplamı:", toplam)
