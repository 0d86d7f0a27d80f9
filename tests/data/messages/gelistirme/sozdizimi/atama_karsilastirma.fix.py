a = 1
b = 2
sonuc = a < b
print(a)
