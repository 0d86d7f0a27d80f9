a = 3
toplam = a + 1
print(toplam)
