liste = [1, 2]
kareler = [x * x for x in liste]
print(kareler)
