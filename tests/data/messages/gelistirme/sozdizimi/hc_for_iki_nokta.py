sayilar = [4, 8, 15, 16, 23, 42]
toplam = 0
for s in sayilar
    toplam += s
print("Toplam:", toplam)
