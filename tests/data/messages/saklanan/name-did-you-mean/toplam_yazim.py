toplam = 0
for i in range(1, 11):
    toplam += i
print("Toplam:", toplm)
