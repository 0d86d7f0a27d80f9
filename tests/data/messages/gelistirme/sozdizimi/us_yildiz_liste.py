gruplar = [[1], [2]]
hepsi = [*g for g in gruplar]
print(hepsi)
