a = 2
b = 3
print('Toplam:' a + b)
