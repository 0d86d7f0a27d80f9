def asal_mi(sayi):
    if sayi < 2:
        return False
    for bolen in range(2, sayi):
        if sayi % bolen == 0:
            return False
    return True


asallar = []
for aday in range(2, 30):
    if asal_mi(aday):
        asallar.append(aday)
print("Asal sayılar:", asallar)
