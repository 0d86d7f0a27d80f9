fiyat = 100
print(fiyat)
