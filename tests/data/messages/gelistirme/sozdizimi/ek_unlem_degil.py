bitti = False
sayac = 0
while !bitti:
    sayac += 1
    bitti = sayac == 3
print(sayac)
