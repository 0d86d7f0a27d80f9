sayilar = [1, 2]
print(sayilr)
