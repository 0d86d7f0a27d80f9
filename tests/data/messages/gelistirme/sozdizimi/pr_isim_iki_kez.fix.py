kat2 = 4
print(kat2 * 2)
