a = 1
b = 2
print('Toplam: ' + a b)
