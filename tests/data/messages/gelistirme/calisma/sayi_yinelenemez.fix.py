toplam = 0
for x in range(5):
    toplam += x
print(toplam)
