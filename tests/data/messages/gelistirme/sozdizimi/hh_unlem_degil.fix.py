bulundu = False
aranan = int(input("Aranan sayı: "))
for s in [3, 8, 15, 21]:
    if s == aranan:
        bulundu = True
if not bulundu:
    print(aranan, "listede yok.")
else:
    print(aranan, "listede var.")
