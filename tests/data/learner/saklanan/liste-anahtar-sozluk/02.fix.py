yol = "SSYASSYA"
x = 0
y = 0
gidilen = set()

for adim in yol:
    if adim == "S":
        x = x + 1
    elif adim == "Y":
        y = y + 1
    elif adim == "A":
        y = y - 1
    gidilen.add((x, y))

print("Toplam adım:", len(yol))
print("Farklı nokta sayısı:", len(gidilen))
