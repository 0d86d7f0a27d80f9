adet = 5
print(adet)
