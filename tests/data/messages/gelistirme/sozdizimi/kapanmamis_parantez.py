toplam = (3 + 4
print(toplam)
