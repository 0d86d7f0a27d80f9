liste = []
for sayi in [1, 2, 3]:
    liste = liste.append(sayi)
print(liste)
