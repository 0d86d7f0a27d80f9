toplam = 0
sayac = 1
while sayac <= 10:
    toplam += sayac
    sayac += 1
print toplam
