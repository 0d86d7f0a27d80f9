toplam = 0
for i in range(1, 4):
    toplam += i
print("Toplam:", toplam, end=" ")
print()
