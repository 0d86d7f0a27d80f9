a = 4
b = 6
ortalama = (a + b) / 2
print(ortalama)
