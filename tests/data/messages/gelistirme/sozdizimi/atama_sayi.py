5 = adet
print(adet)
