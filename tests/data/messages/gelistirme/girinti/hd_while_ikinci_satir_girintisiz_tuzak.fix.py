sayaç = 0
toplam = 0
while sayaç < 5:
    sayaç += 1
    toplam += sayaç
print("Toplam:", toplam)
