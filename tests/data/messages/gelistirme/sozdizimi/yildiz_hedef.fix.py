kalan = [1, 2, 3]
print(kalan)
