sayac = 0
while sayac < 3:
# sayacı artır
sayac += 1
print(sayac)
