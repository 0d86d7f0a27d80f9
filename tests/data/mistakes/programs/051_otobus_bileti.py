# girdi: 15
yas = int(input("Yaşınız: "))
tam_bilet = 20
if yas < 7:
    ucret = 0
elif yas < 18:
    ucret = tam_bilet / 2
elif yas >= 65:
    ucret = 0
else:
    ucret = tam_bilet
print("Bilet ücreti:", ucret, "TL")
