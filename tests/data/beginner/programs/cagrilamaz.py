fiyat = 50
indirim = fiyat(10)
print(indirim)
