n = int(input("Kaça kadar? "))
toplam = 0
for i in range(1, n + 1):
    kare = i * i
    print(i, "karesi:",
          kare)
    toplam += kare
print("Karelerin toplamı:", toplam)
