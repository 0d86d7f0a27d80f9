a = 3
b = 4
print('Toplam' a + b)
