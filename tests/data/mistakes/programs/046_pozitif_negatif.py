sayilar = [4, -2, 0, 7, -9, 3]
pozitif = 0
negatif = 0
for s in sayilar:
    if s > 0:
        pozitif += 1
    elif s < 0:
        negatif += 1
print("Pozitif:", pozitif)
print("Negatif:", negatif)
print("Sıfır:", len(sayilar) - pozitif - negatif)
