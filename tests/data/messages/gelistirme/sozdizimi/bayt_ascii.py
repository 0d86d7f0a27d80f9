veri = b'çay'
print(veri)
