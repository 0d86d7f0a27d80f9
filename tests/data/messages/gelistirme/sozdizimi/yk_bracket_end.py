fiyat = 10
kdv = 0.2
toplam = fiyat * (1 + kdv
print(toplam)
