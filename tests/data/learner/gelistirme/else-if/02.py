olcumler = [3, -8, 0, 15, -1, 0, 7]
pozitif = 0
negatif = 0
sifir = 0
for x in olcumler:
    if x > 0:
        pozitif += 1
    else if x < 0:
        negatif += 1
    else:
        sifir += 1
print("Pozitif:", pozitif)
print("Negatif:", negatif)
print("Sıfır:", sifir)
