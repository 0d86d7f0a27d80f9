toplam = 0
for i in range(1, 21)
    if i % 4 == 0:
        continue
    toplam += i
print("4'ün katları hariç toplam:", toplam)
