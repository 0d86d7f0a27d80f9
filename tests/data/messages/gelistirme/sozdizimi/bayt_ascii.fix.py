veri = 'çay'.encode()
print(veri)
