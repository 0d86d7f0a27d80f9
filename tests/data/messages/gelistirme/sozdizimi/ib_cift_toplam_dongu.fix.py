n = int(input("Kaça kadar? "))
toplam = 0
for i in range(1, n + 1):
    if i % 2 == 0:
        toplam += i
print("Çift sayıların toplamı:", toplam)
