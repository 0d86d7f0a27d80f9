sayilar = [12, -5, 0, 33, -17, 8]
pozitifler = []
negatifler = []
for s in sayilar:
    if s >= 0:
        pozitifler.append(s)
    else:
        negatifler.append(s)
print("Sıfır ve pozitif sayılar:", pozitifler)
print("Negatif sayılar:", negatifler)
