sayac = 0
sayac++
print(sayac)
