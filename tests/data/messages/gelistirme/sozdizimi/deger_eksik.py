a = 3
toplam = a +
print(toplam)
