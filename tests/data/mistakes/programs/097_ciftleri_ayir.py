sayilar = list(range(1, 16))
ciftler = []
tekler = []
for sayi in sayilar:
    if sayi % 2 == 0:
        ciftler.append(sayi)
    else:
        tekler.append(sayi)
print("Çiftler:", ciftler)
print("Tekler:", tekler)
print("Çiftlerin toplamı:", sum(ciftler))
