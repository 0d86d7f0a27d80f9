toplam = 0
toplam += 5
print(toplam)
