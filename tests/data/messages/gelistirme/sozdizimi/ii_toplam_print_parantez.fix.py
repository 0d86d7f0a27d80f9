sayac = 1
toplam = 0
while sayac <= 10:
    toplam += sayac
    sayac += 1
print("1'den 10'a kadar toplam:", toplam)
