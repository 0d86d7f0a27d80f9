nonlocal sayac
sayac = 0
print(sayac)
