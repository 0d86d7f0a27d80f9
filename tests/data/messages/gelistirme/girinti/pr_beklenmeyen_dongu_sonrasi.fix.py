toplam = 0
for i in range(4):
    toplam += i
    print(toplam)
