toplam = 0
for n in range(1, 6):
    toplam += n
    print("Eklenen:", n)
print("Toplam:", toplam)
