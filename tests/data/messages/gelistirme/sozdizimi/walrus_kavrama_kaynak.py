kareler = [x * x for x in (liste := [1, 2])]
print(kareler)
