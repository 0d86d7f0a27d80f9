sayilar = [1, 2, 3, 4, 5, 6]
ciftler = []
for s in sayilar:
    if s % 2 == 0:
    ciftler.append(s)
print("Çift sayılar:", ciftler)
