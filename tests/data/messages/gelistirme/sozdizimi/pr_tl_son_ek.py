fiyat = 100TL
print(fiyat)
