toplam = 0
for x in 5:
    toplam += x
print(toplam)
