toplam = 1 + 2
print(toplam)
