print("7 çarpım tablosu")
toplam = 0
for i in range(1, 11):
    print(i, "x 7 =", i * 7)
    toplam += i * 7
print("Tablodaki sayıların toplamı:", toplam)
