ciftler = [(1, 2), (3, 4)]
toplam = [(a, b) for a, b in ciftler]
print(toplam)
