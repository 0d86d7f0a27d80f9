liste = []
for sayi in [1, 2, 3]:
    liste.append(sayi)
print(liste)
