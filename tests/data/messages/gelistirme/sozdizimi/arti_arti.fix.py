sayac = 0
sayac += 1
print(sayac)
