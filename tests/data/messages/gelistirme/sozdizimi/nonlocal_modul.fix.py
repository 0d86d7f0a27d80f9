global sayac
sayac = 0
print(sayac)
