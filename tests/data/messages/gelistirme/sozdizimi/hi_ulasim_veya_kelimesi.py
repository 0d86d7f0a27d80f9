yas = int(input("Yaş: "))
if yas < 7 veya yas >= 65:
    ucret = 0
else:
    ucret = 15
print("Bilet ücreti:", ucret, "TL")
