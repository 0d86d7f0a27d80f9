*bas, *son = [1, 2, 3]
print(bas)
